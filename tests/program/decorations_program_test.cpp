// Frames under window managers that frame windows differently from openbox: one with
// a title bar of 37 px (metacity), one that reports a window's frame only after it
// has mapped the window (fluxbox). What a frame shows stays whole, and the frames
// that are centred stand centred.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"
#include "tests/support/screen_pixels.h"

namespace {

using namespace program_test;

constexpr int LED_STYLE = 2;  // the program folder's: point size 3, green, unlit LEDs shown
constexpr int LED_POINT = 3, LED_ROWS = 9, LED_FRAME_WIDTH = 110 * LED_POINT;
constexpr int LED_FRAME_HEIGHT = LED_ROWS * LED_POINT + 32;
constexpr int Off_Centre_Allowed = 3;

const char* const Alert_Title = "Notification Finished : Past";
const char* const List_Title = "Select Countdown to Center";

std::string Name_Of(Window_Manager manager) {
  switch (manager) {
    case Window_Manager::Metacity: return "metacity";
    case Window_Manager::Fluxbox: return "fluxbox";
    case Window_Manager::Openbox: break;
  }
  return "openbox";
}

std::string Text(const Geometry& at) {
  std::ostringstream text;
  text << at.width << "x" << at.height << " at " << at.x << "," << at.y;
  return text.str();
}

/// What windows may take of the screen, as the window manager tells the programs.
Geometry Work_Area(const Desktop& desktop) {
  Geometry area;
  std::sscanf(desktop.Run({"xprop", "-root", "_NET_WORKAREA"}).c_str(),
              "_NET_WORKAREA(CARDINAL) = %d, %d, %d, %d", &area.x, &area.y, &area.width,
              &area.height);
  return area;
}

bool Centred_In(const Geometry& outer, const Geometry& area) {
  const int off_x = std::abs(2 * outer.x + outer.width - (2 * area.x + area.width)) / 2;
  const int off_y = std::abs(2 * outer.y + outer.height - (2 * area.y + area.height)) / 2;
  return off_x <= Off_Centre_Allowed && off_y <= Off_Centre_Allowed;
}

/// The one window of that title once the window manager reports it centred in the
/// work area, its frame included; "" (and a failure) when it did not come so.
std::string Expect_Centred(const Desktop& desktop, const std::string& title) {
  const std::string window = Wait_For_Window(desktop, title);
  EXPECT_FALSE(window.empty()) << title << " did not open";
  if (window.empty()) return window;
  const Geometry area = Work_Area(desktop);
  Geometry outer;
  EXPECT_TRUE(Wait_Until([&] { return Centred_In(outer = Outer_Geometry(desktop, window), area); }))
      << title << " stands " << Text(outer) << ", not centred in " << Text(area);
  return window;
}

/// A shown row that is all of one colour from column `from` on.
bool Row_Is_Clear(const Window_Pixels& pixels, int y, int from) {
  if (y >= pixels.Height()) return false;
  for (int x = from + 1; x < pixels.Width(); ++x)
    if (!(pixels.At(x, y) == pixels.At(from, y))) return false;
  return true;
}

/// Made taller by hand, a window whose own height held all of its controls shows
/// nothing more of them below that height: the rows there are clear from column
/// `from` on. The window keeps the size it is given.
bool Holds_Its_Controls(const Desktop& desktop, const std::string& window, int from) {
  const Geometry made = Window_Geometry(desktop, window);
  constexpr int added = 40;
  desktop.Run({"xdotool", "windowsize", "--sync", window, std::to_string(made.width),
               std::to_string(made.height + added)});
  return Wait_Until(
      [&] {
        const Window_Pixels pixels(desktop, window);
        if (pixels.Height() != made.height + added) return false;
        for (int y = made.height; y < made.height + 4; ++y)
          if (!Row_Is_Clear(pixels, y, from)) return false;
        return true;
      },
      10s);
}

int Brightness(Rgb pixel) { return pixel.red + pixel.green + pixel.blue; }

/// In a window that cannot be resized: the lowest part of the control that column x
/// runs through is its bottom edge, drawn darker than the face above it, and not its
/// face cut off by the window's bottom.
bool Bottom_Edge_Shown(const Window_Pixels& pixels, int x) {
  const int bottom = pixels.Height() - 1;
  const Rgb background = pixels.At(0, bottom);
  int lowest = bottom;
  while (lowest > 0 && pixels.At(x, lowest) == background) --lowest;
  constexpr int face_above = 5;
  return lowest > face_above &&
         Brightness(pixels.At(x, lowest)) + 30 < Brightness(pixels.At(x, lowest - face_above));
}

bool Is_LED(Rgb pixel) { return pixel == Rgb{0, 255, 0} || pixel == Rgb{0, 64, 0}; }

/// The LED rows whose middle line of pixels the window shows with LEDs in it.
int LED_Rows_Shown(const Window_Pixels& pixels) {
  int rows = 0;
  for (int row = 0; row < LED_ROWS; ++row) {
    const int y = row * LED_POINT + LED_POINT / 2;
    bool lit = false;
    for (int x = 0; x < pixels.Width() && !lit && y < pixels.Height(); ++x)
      lit = Is_LED(pixels.At(x, y));
    rows += lit ? 1 : 0;
  }
  return rows;
}

int Decoration_Height(const Desktop& desktop, const std::string& window) {
  int left = 0, right = 0, top = 0, bottom = 0;
  std::sscanf(Window_Property(desktop, window, "_NET_FRAME_EXTENTS").c_str(), "%d, %d, %d, %d",
              &left, &right, &top, &bottom);
  return top + bottom;
}

/// The outer size an LED countdown frame of point size 3 has under a decoration: its
/// given size, taller where the client that leaves cannot hold the field's 9 rows.
Geometry LED_Frame_Size(int decoration_height) {
  return {0, 0, LED_FRAME_WIDTH,
          std::max(LED_FRAME_HEIGHT, LED_ROWS * LED_POINT + decoration_height)};
}

/// The bytes of a notification whose finish alert opens on the first tick.
std::string Finished_Notification() {
  Notification_type notification;
  notification.name = "Past";
  Target_In(notification, -60);
  return Item_File(notification, Notification_Layout);
}

void Write_Items(const Program_Folder_Copy& folder) {
  folder.Write("countdown/0.nof", Finished_Notification());
  folder.Write("countdown/0.cdw",
               Item_File(Countdown_In_Three_Hours("Led", LED_STYLE, 60, 600), Countdown_Layout));
}

class Decorated_Frames : public Tockward_Suite_Of<::testing::TestWithParam<Window_Manager>> {
 protected:
  static void SetUpTestSuite() {}
  void SetUp() override { Start_Desktop({.window_manager = GetParam()}); }
  void TearDown() override {
    tockward.reset();
    desktop.reset();
  }
};

TEST_P(Decorated_Frames, led_frames_lists_and_alerts_show_their_content_whole) {
  Write_Items(folder);
  Start_Tockward();

  const std::string led = Wait_For_Window(*desktop, "Led");
  ASSERT_FALSE(led.empty()) << tockward->Stderr();
  Geometry outer;
  const auto wanted = [&] { return LED_Frame_Size(Decoration_Height(*desktop, led)); };
  EXPECT_TRUE(Wait_Until([&] {
    outer = Outer_Geometry(*desktop, led);
    return outer.x == 60 && outer.y == 600 && outer.width == wanted().width &&
           outer.height == wanted().height;
  })) << "the LED frame stands "
      << Text(outer) << ", not " << wanted().width << "x" << wanted().height << " at 60,600";
  int rows = 0;
  EXPECT_TRUE(Wait_Until([&] {
    return (rows = LED_Rows_Shown(Window_Pixels(*desktop, led))) == 9;
  })) << "the LED field shows "
      << rows << " of its 9 rows";

  const std::string alert = Expect_Centred(*desktop, Alert_Title);
  EXPECT_TRUE(Holds_Its_Controls(*desktop, alert, 0)) << "the alert's buttons are cut";

  ASSERT_EQ(Pick_From_Tray_Menu(*desktop, tockward->Pid(), COUNTDOWNS, 0), "");
  const std::string list = Expect_Centred(*desktop, List_Title);
  // Right of the list of names, which grows with the window: "Select".
  EXPECT_TRUE(Holds_Its_Controls(*desktop, list, Window_Geometry(*desktop, list).width * 2 / 3))
      << "the list's \"Select\" is cut";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

// The smallest dialog: 220 x 120 outside, opened from a stopwatch's picture frame.
TEST_P(Decorated_Frames, the_small_transparency_dialog_shows_its_ok_button_whole) {
  constexpr int PICTURE_STYLE = 3, Ok_X = 125;
  folder.Write("countdown/0.spw",
               Item_File(Framed<Stopwatch_type>("Brass stopwatch", PICTURE_STYLE, 100, 100),
                         Stopwatch_Layout));
  Start_Tockward();
  const std::string frame = Wait_For_Window(*desktop, "Brass stopwatch");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  ASSERT_TRUE(Wait_Until([&] { return Outer_Position(*desktop, frame) == std::pair{100, 100}; }));
  Click(*desktop, frame, 100, 10, 3);
  ASSERT_TRUE(Wait_Until([&] { return Open_Menus(*desktop, tockward->Pid()) > 0; }, 20s))
      << "the frame's menu";
  for (int i = 0; i < 4; ++i) desktop->Run({"xdotool", "key", "Down"});  // "Set Transparancy"
  desktop->Run({"xdotool", "key", "Return"});
  const std::string dialog = Expect_Centred(*desktop, "Set Transparancy");
  ASSERT_FALSE(dialog.empty());
  EXPECT_TRUE(
      Wait_Until([&] { return Bottom_Edge_Shown(Window_Pixels(*desktop, dialog), Ok_X + 8); }, 10s))
      << "\"Ok\" is cut";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

INSTANTIATE_TEST_SUITE_P(Window_Managers, Decorated_Frames,
                         ::testing::Values(Window_Manager::Metacity, Window_Manager::Fluxbox),
                         [](const auto& manager) { return Name_Of(manager.param); });

// fluxbox reports a frame after it has mapped the window, at a moment that differs
// from run to run; the frames come out the same in every run all the same.
TEST(Late_Frame_Report, twenty_fresh_starts_give_the_same_sizes_and_places) {
  const Desktop desktop(false, Window_Manager::Fluxbox);
  Program_Folder_Copy folder;
  folder.Clear_Items();
  Write_Items(folder);
  std::set<std::tuple<int, int, int, int>> led_sizes, alert_sizes;
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto tockward = Start_Tockward(desktop, folder);
    const std::string led = Wait_For_Window(desktop, "Led");
    ASSERT_FALSE(led.empty()) << tockward->Stderr();
    const Geometry wanted = LED_Frame_Size(Decoration_Height(desktop, led));
    Geometry outer;
    EXPECT_TRUE(Wait_Until([&] {
      outer = Outer_Geometry(desktop, led);
      return outer.x == 60 && outer.y == 600 && outer.width == wanted.width &&
             outer.height == wanted.height;
    })) << "the LED frame stands "
        << Text(outer);
    const Geometry inner = Window_Geometry(desktop, led);
    led_sizes.insert({outer.width, outer.height, inner.width, inner.height});

    const std::string alert = Expect_Centred(desktop, Alert_Title);
    ASSERT_FALSE(alert.empty());
    const Geometry alert_outer = Outer_Geometry(desktop, alert);
    const Geometry alert_inner = Window_Geometry(desktop, alert);
    alert_sizes.insert(
        {alert_outer.width, alert_outer.height, alert_inner.width, alert_inner.height});
    EXPECT_EQ(alert_outer.width, 300);
    EXPECT_EQ(alert_outer.height, 150);
  }
  EXPECT_EQ(led_sizes.size(), 1u);
  EXPECT_EQ(alert_sizes.size(), 1u);
}

}  // namespace
