// LED and picture skins in the running program.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"
#include "tests/support/screen_pixels.h"

namespace {

using namespace program_test;

// 2 and 3 pick the program folder's LED and picture style files.
constexpr int LED_STYLE = 2, PICTURE_STYLE = 3;

// Where the window manager put a frame's outer top-left corner, and its outer width.
struct Outer {
  int x = 0, y = 0, width = 0;
  bool operator==(const Outer&) const = default;
};
// _NET_FRAME_EXTENTS reads "left, right, top, bottom", and sscanf takes the first two. When the
// property is empty, sscanf fails and both stay 0, so an undecorated frame reports its inner
// width. Extents "2, 2, 20, 2" on an inner width of 326 give 330.
Outer Outer_Of(const Desktop& desktop, const std::string& window) {
  const Geometry inner = Window_Geometry(desktop, window);
  int left = 0, right = 0;
  std::sscanf(Window_Property(desktop, window, "_NET_FRAME_EXTENTS").c_str(), "%d, %d", &left,
              &right);
  const auto [x, y] = Outer_Position(desktop, window);
  return {x, y, inner.width + left + right};
}

class Skins_Program : public Tockward_Suite {
 protected:
  std::string Frame_Of(const std::string& title) { return Wait_For_Window(*desktop, title); }

  /// A plain title image in one colour, as Glyphpress would have left one.
  void Write_Title_Image(int kind, int index, const std::string& colour) {
    // A solid 288x87 image at countdown/title/<kind>/<index>.png. The picture tests use kind 1 for
    // the countdown and kind 3 for the stopwatch, each in its own colour.
    desktop->Run({"convert", "-size", "288x87", "xc:" + colour,
                  (folder.Path() / "countdown" / "title" / std::to_string(kind) /
                   (std::to_string(index) + ".png"))
                      .string()});
  }
};

TEST_F(Skins_Program, an_led_countdown_shows_bright_and_dark_leds_of_its_colour) {
  // The program folder's LED style: point size 3, colour 2 (green), inactive LEDs shown.
  folder.Write(
      "countdown/0.cdw",
      Item_File(Countdown_In_Three_Hours("LED countdown", LED_STYLE, 100, 100), Countdown_Layout));
  Start_Tockward();
  const std::string frame = Frame_Of("LED countdown");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  // The position must be exact and the width within 4 pixels, which allows for the border.
  EXPECT_TRUE(Wait_Until([&] {
    const Outer outer = Outer_Of(*desktop, frame);
    return outer.x == 100 && outer.y == 100 &&
           std::abs(outer.width - 330) <= 4;  // the window manager's border
  })) << Outer_Of(*desktop, frame).x
      << "," << Outer_Of(*desktop, frame).y << " " << Outer_Of(*desktop, frame).width;
  // The LEDs are bright (0, 255, 0) and dark (0, 64, 0), unsmoothed even at three pixels.
  const auto is = [](Rgb wanted) { return [=](Rgb pixel) { return pixel == wanted; }; };
  EXPECT_TRUE(Wait_Until(
      [&] {
        return Window_Pixels(*desktop, frame).Has(is({0, 255, 0}));
      },
      20s))
      << "lit";
  EXPECT_TRUE(Window_Pixels(*desktop, frame).Has(is({0, 64, 0}))) << "unlit";
  // Any pixel strongly red with little green counts as red.
  EXPECT_FALSE(Window_Pixels(*desktop, frame).Has([](Rgb pixel) {
    return pixel.red > 100 && pixel.green < 50;
  })) << "no red, the default colour";
  // The seconds tick on the panel.
  const Window_Pixels before(*desktop, frame);
  EXPECT_TRUE(Wait_Until([&] { return !(Window_Pixels(*desktop, frame) == before); }, 20s));

  // A right click on the LEDs opens the frame's menu; its "Hide" hides the pair.
  Click(*desktop, frame, 200, 15, 3);
  ASSERT_TRUE(Wait_Until([&] { return Open_Menus(*desktop, tockward->Pid()) > 0; }, 20s))
      << "the frame's menu";
  // Two Down presses and Return pick "Hide" from the keyboard, which avoids relying on where the
  // menu lands on screen.
  for (int i = 0; i < 2; ++i) desktop->Run({"xdotool", "key", "Down"});
  desktop->Run({"xdotool", "key", "Return"});
  EXPECT_TRUE(Wait_Until([&] { return Find_Windows(*desktop, "LED countdown").empty(); }, 20s));
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Skins_Program, an_led_stopwatch_is_a_row_of_display_start_and_reset) {
  folder.Write(
      "countdown/0.spw",
      Item_File(Framed<Stopwatch_type>("LED stopwatch", LED_STYLE, 100, 300), Stopwatch_Layout));
  Start_Tockward();
  const std::string frame = Frame_Of("LED stopwatch");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  const Geometry row = Window_Geometry(*desktop, frame);
  // The width of the LED display; the row must be wider by more than 40 pixels to leave room for
  // the two buttons.
  const int display_width = 56 * 3;
  ASSERT_GT(row.width, display_width + 40);
  ASSERT_TRUE(Wait_Until([&] {
    return Window_Pixels(*desktop, frame).Has([](Rgb pixel) {
      return pixel.green == 0 && pixel.red > 200 && pixel.blue > 200;
    });
  })) << "magenta LEDs";
  // The display as it reads while stopped, kept for the reset check.
  const std::string stopped = Window_Pixels(*desktop, frame).Left_Of(display_width);
  const auto display = [&] { return Window_Pixels(*desktop, frame).Left_Of(display_width); };

  // The buttons share the width past the display, and each click lands at the middle of its half.
  // With a width of 328, 160 pixels remain, so the clicks land at x 208 and x 288.
  const int first_button = display_width + (row.width - display_width) / 4;
  Click(*desktop, frame, first_button, row.height / 2);  // "Start"
  EXPECT_TRUE(Wait_Until([&] { return display() != stopped; }, 20s)) << "counting";
  const int second_button = row.width - (row.width - display_width) / 4;
  Click(*desktop, frame, second_button, row.height / 2);  // "Reset"
  EXPECT_TRUE(Wait_Until([&] { return display() == stopped; }, 20s)) << "back to 00:00:00.0";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

class Picture_Program : public Skins_Program {
 protected:
  // The items and title images are written before the program starts, because it reads them while
  // loading.
  void SetUp() override {
    folder.Write("countdown/0.cdw",
                 Item_File(Countdown_In_Three_Hours("Brass countdown", PICTURE_STYLE, 200, 300),
                           Countdown_Layout));
    // Loaded from another name, so a 0.spw shows that the stopwatch was saved.
    folder.Write("countdown/7.spw",
                 Item_File(Framed<Stopwatch_type>("Brass stopwatch", PICTURE_STYLE, 600, 500),
                           Stopwatch_Layout));
    Write_Title_Image(1, 0, "rgb(10,200,30)");
    Write_Title_Image(3, 0, "rgb(30,10,200)");
    Start_Tockward();
  }
};

constexpr Rgb Lit_Segment{255, 190, 60};  // the program folder's digit images

TEST_F(Picture_Program, a_countdown_frame_is_untitled_shaped_and_shows_its_title_and_digits) {
  const std::string frame = Frame_Of("Brass countdown");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  // An outer width of 288, the same as the title image, with the frame at exactly its loaded
  // corner, shows that the frame is undecorated.
  EXPECT_TRUE(Wait_Until([&] { return Outer_Of(*desktop, frame) == Outer{200, 300, 288}; }, 20s));
  const std::string extents = Window_Property(*desktop, frame, "_NET_FRAME_EXTENTS");
  // Either the property is absent or all its extents are 0.
  EXPECT_TRUE(extents.empty() || extents == "0, 0, 0, 0") << extents;
  const std::string shape = desktop->Run({"xwininfo", "-shape", "-id", frame});
  EXPECT_NE(shape.find("Window shape extents"), std::string::npos) << shape;
  EXPECT_EQ(shape.find("No window shape defined"), std::string::npos) << shape;

  // The style's places start at (20, 40), two digits 18 pixels apart, pairs 24 apart;
  // 0 years, 0 months, 0 days and 2 or 3 hours: all tens are 0, whose top segment is lit.
  ASSERT_TRUE(Wait_Until([&] {
    // (144, 20) lies inside the title image, so its green shows that the image was drawn.
    return Window_Pixels(*desktop, frame).At(144, 20) == Rgb{10, 200, 30};
  })) << "the title image";
  const Window_Pixels face(*desktop, frame);
  for (const int tens_x : {20, 62, 104, 150})
    EXPECT_EQ(face.At(tens_x + 6, 41), Lit_Segment) << tens_x;
  EXPECT_EQ(face.At(38 + 6, 41), Lit_Segment) << "years, units";
  // (26, 34) lies above the digit, where the title image shows through.
  EXPECT_EQ(face.At(20 + 6, 34), (Rgb{10, 200, 30})) << "above the digit";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Picture_Program, dragging_a_frame_moves_it_and_rewrites_the_item_files) {
  const std::string frame = Frame_Of("Brass countdown");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  ASSERT_TRUE(Wait_Until([&] { return Outer_Of(*desktop, frame) == Outer{200, 300, 288}; }, 20s));
  // (344, 320) on the screen is (144, 20) inside the frame, so the press lands on the frame.
  desktop->Run({"xdotool", "mousemove", "--sync", "344", "320", "mousedown", "1"});
  // Five steps of (20, 10) move the pointer by (100, 50) in all, which takes the frame from (200,
  // 300) to (300, 350). The pauses let the program follow each move.
  for (int step = 1; step <= 5; ++step) {
    desktop->Run({"xdotool", "mousemove", "--sync", std::to_string(344 + 20 * step),
                  std::to_string(320 + 10 * step)});
    std::this_thread::sleep_for(50ms);
  }
  desktop->Run({"xdotool", "mouseup", "1"});
  EXPECT_TRUE(Wait_Until([&] {
    return Outer_Of(*desktop, frame) == Outer{300, 350, 288};
  })) << Outer_Of(*desktop, frame).x
      << "," << Outer_Of(*desktop, frame).y;
  EXPECT_TRUE(Wait_Until([&] {
    const auto saved = Read_Item_File(folder.Read("countdown/0.cdw"), Countdown_Layout);
    return saved.window_x == 300 && saved.window_y == 350;
  })) << folder.Read("countdown/0.cdw").substr(0, 40);
  const auto saved = Read_Item_File(folder.Read("countdown/0.cdw"), Countdown_Layout);
  EXPECT_EQ(saved.names, "Brass countdown");

  // The mouse is free again: a move without the button does not drag.
  desktop->Run({"xdotool", "mousemove", "--sync", "500", "500"});
  // Any drag still running would have moved the frame by now.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(Outer_Of(*desktop, frame), (Outer{300, 350, 288}));
}

TEST_F(Picture_Program, a_stopwatch_frame_ends_at_its_loaded_position_and_saved_it) {
  const std::string frame = Frame_Of("Brass stopwatch");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  EXPECT_TRUE(Wait_Until([&] {
    return Outer_Of(*desktop, frame) == Outer{600, 500, 288};
  })) << Outer_Of(*desktop, frame).x
      << "," << Outer_Of(*desktop, frame).y;
  // The stopwatch was loaded from 7.spw, so a 0.spw can only come from a save the program made.
  ASSERT_TRUE(folder.Exists("countdown/0.spw")) << "saved while it was built";
  const auto saved = Read_Item_File(folder.Read("countdown/0.spw"), Stopwatch_Layout);
  EXPECT_EQ(saved.name, "Brass stopwatch");
  EXPECT_EQ(saved.window_x, 600);
  EXPECT_EQ(saved.window_y, 500);
  ASSERT_TRUE(Wait_Until([&] {
    // Blue is the kind-3 title image; (100, 10) lies inside it.
    return Window_Pixels(*desktop, frame).At(100, 10) == Rgb{30, 10, 200};
  }));
  EXPECT_EQ(Window_Pixels(*desktop, frame).At(20 + 6, 41), Lit_Segment) << "hours, tens";
}

}  // namespace
