// LED skins on the running program's clock: scrolling texts and the LED shades.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/support/screen_pixels.h"

namespace {

using namespace program_test;

// Style numbers become file names under countdown/style; style 8 is written in SetUp with scroll 0
// so that it stands still, and style 7 is written per test with a scroll direction.
constexpr int SCROLLING_STYLE = 7, STANDING_STYLE = 8;
constexpr int POINT_SIZE = 3;
constexpr Rgb Bright_Green{0, 255, 0};

/// An LED style: point size 3, green, inactive LEDs shown, and a scroll direction.
std::string LED_Style(int scroll) {
  // Scroll 0 leaves the text standing; the tests use 3 for a left scroll and 1 for an up scroll.
  return "2\r\n1\r\n" + std::to_string(POINT_SIZE) + "\r\n2\r\n" + std::to_string(scroll) +
         "\r\n1\r\nLED\r\n";
}

Countup_type Countup_From_Now(const std::string& name, int style, int x, int y) {
  Countup_type countup = Framed<Countup_type>(name, style, x, y);
  // Zero seconds from now sets the start to the current local time.
  Target_In(countup, 0);  // the start: now
  return countup;
}

bool Is_Bright(Rgb pixel) { return pixel == Bright_Green; }

class LED_Program : public Tockward_Suite {
 protected:
  void SetUp() override {
    // The standing style goes into both files, so count-ups (.sty) and stopwatches (.sty_spw) can
    // both use it.
    for (const char* extension : {".sty", ".sty_spw"}) {
      folder.Write("countdown/style/" + std::to_string(STANDING_STYLE) + extension, LED_Style(0));
    }
  }

  /// The bright LED pixels of a display columns pixels wide, once the window shows some.
  std::size_t Standing_Count(const std::string& frame, int columns) {
    std::size_t count = 0;
    // Retries until a screenshot shows any bright pixel; if none comes in time, the last count, 0,
    // is returned and the caller's ASSERT_GT fails.
    Wait_Until([&] {
      count = Window_Pixels(*desktop, frame).Count_Left_Of(columns, Is_Bright);
      return count > 0;
    });
    return count;
  }

  /// True when, within 30 s, a screenshot of the scrolling display shows at least
  /// `share` of the bright pixels of the same text standing.
  bool Shows_Share_Of(const std::string& frame, int columns, std::size_t standing, double share) {
    // Truncates: 1000 standing pixels at share 0.5 need 500.
    const auto wanted = static_cast<std::size_t>(share * static_cast<double>(standing));
    // Scrolling text is only partly inside the field at any moment, so screenshots are taken every
    // 20 ms until one catches enough of it.
    return Wait_Until(
        [&] { return Window_Pixels(*desktop, frame).Count_Left_Of(columns, Is_Bright) >= wanted; },
        30s, 20ms);
  }
};

TEST_F(LED_Program, a_left_scrolling_countup_shows_most_of_its_text) {
  // The scrolling style is added per test; a count-up reads it from .sty.
  folder.Write("countdown/style/" + std::to_string(SCROLLING_STYLE) + ".sty", LED_Style(3));
  folder.Write("countdown/0.ups",
               Item_File(Countup_From_Now("Standing", STANDING_STYLE, 100, 100), Countup_Layout));
  folder.Write("countdown/1.ups",
               Item_File(Countup_From_Now("Scrolling", SCROLLING_STYLE, 100, 300), Countup_Layout));
  Start_Tockward();
  const std::string standing = Wait_For_Window(*desktop, "Standing");
  const std::string scrolling = Wait_For_Window(*desktop, "Scrolling");
  ASSERT_FALSE(standing.empty() || scrolling.empty()) << tockward->Stderr();
  // Both windows are counted over the standing window's width, so the two counts cover the same
  // span.
  const int columns = Window_Pixels(*desktop, standing).Width();
  const std::size_t reference = Standing_Count(standing, columns);
  ASSERT_GT(reference, 0u);
  EXPECT_TRUE(Shows_Share_Of(scrolling, columns, reference, 0.5))
      << "of " << reference << " bright pixels standing";
  // Checked last: Tockward must still be running after the scrolling, and its stderr is shown if
  // it is not.
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(LED_Program, an_up_scrolling_stopwatch_shows_its_whole_text) {
  folder.Write("countdown/style/" + std::to_string(SCROLLING_STYLE) + ".sty_spw", LED_Style(1));
  folder.Write("countdown/0.spw",
               Item_File(Framed<Stopwatch_type>("Standing watch", STANDING_STYLE, 100, 100),
                         Stopwatch_Layout));
  folder.Write("countdown/1.spw",
               Item_File(Framed<Stopwatch_type>("Scrolling watch", SCROLLING_STYLE, 100, 300),
                         Stopwatch_Layout));
  Start_Tockward();
  const std::string standing = Wait_For_Window(*desktop, "Standing watch");
  const std::string scrolling = Wait_For_Window(*desktop, "Scrolling watch");
  ASSERT_FALSE(standing.empty() || scrolling.empty()) << tockward->Stderr();
  // 56 × 3 = 168 columns, counted the same way in both windows.
  const int display = 56 * POINT_SIZE;
  const std::size_t reference = Standing_Count(standing, display);
  ASSERT_GT(reference, 0u);
  // Up to its bottom row the text passes through the field every 16 steps.
  EXPECT_TRUE(Shows_Share_Of(scrolling, display, reference, 0.8))
      << "of " << reference << " bright pixels standing";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(LED_Program, a_green_panel_shows_only_the_shades_of_green) {
  folder.Write("countdown/0.ups",
               Item_File(Countup_From_Now("Green", STANDING_STYLE, 100, 100), Countup_Layout));
  Start_Tockward();
  const std::string frame = Wait_For_Window(*desktop, "Green");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  // Waiting for lit LEDs first makes the screenshot below show the drawn panel, not an empty
  // window.
  ASSERT_GT(Standing_Count(frame, Window_Pixels(*desktop, frame).Width()), 0u);
  const Window_Pixels picture(*desktop, frame);
  EXPECT_TRUE(picture.Has([](Rgb pixel) { return pixel == Rgb{0, 64, 0}; })) << "unlit";
  // Black, lit, two dimmer greens and one lighter green are the only colours allowed; any other
  // pixel fails the test.
  const std::set<std::tuple<int, int, int>> shades = {
      {0, 0, 0}, {0, 255, 0}, {0, 128, 0}, {0, 64, 0}, {128, 255, 128}};
  EXPECT_FALSE(picture.Has([&](Rgb pixel) {
    return !shades.contains({pixel.red, pixel.green, pixel.blue});
  })) << "a blended shade";
}

}  // namespace
