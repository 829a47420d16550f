/*
 * Starts the program against a folder of five item files on a compositing desktop, then checks its
 * windows from outside through the desktop's commands: where each frame opens, which stays above,
 * whether its pixels change, and what its right-click menu and the window manager's close do.
 * SetUp writes every item file before Start_Tockward, and each test first waits for the frames it
 * needs by title. Pick_From_Menu drives the frame's menu with keys once the program has a menu
 * open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>

#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/shown_windows.h"
#include "tests/program/tray_menu.h"

namespace {

using namespace program_test;

constexpr int PLAIN_STYLE = 1;  // the plain style of the program folder

// Dumps the window's raw RGB pixels through ImageMagick's import; comparing two dumps shows
// whether the window was redrawn differently in between.
std::string Pixels(const Desktop& desktop, const std::string& window) {
  return desktop.Run({"import", "-window", window, "rgb:-"});
}

class Windows_Program : public Tockward_Suite {
 protected:
  // The compositor lets the opacity set through the transparency dialog take effect.
  static void SetUpTestSuite() { Start_Desktop({.compositor = true}); }

  void SetUp() override {
    // The window_x and window_y places given here are the ones the first test expects the frames
    // to open at.
    const Countdown_type plain = Countdown_In_Three_Hours("Plain countdown", PLAIN_STYLE, 120, 140);
    Countdown_type on_top = plain;
    on_top.names = "On top countdown";
    // The copy keeps y 140 and moves to x 560; with window_l 1 it is the frame the tests expect to
    // stay above the others.
    on_top.window_x = 560, on_top.window_l = 1;
    folder.Write("countdown/0.cdw", Item_File(plain, Countdown_Layout));
    folder.Write("countdown/1.cdw", Item_File(on_top, Countdown_Layout));
    // No window with this title may appear; the first test checks that.
    folder.Write("countdown/0.ups",
                 Item_File(Framed<Countup_type>("Hidden countup", PLAIN_STYLE, 300, 300, 2),
                           Countup_Layout));
    folder.Write("countdown/0.spw",
                 Item_File(Framed<Stopwatch_type>("Plain stopwatch", PLAIN_STYLE, 120, 420),
                           Stopwatch_Layout));
    auto timer = Framed<Stopwatch_down_type>("Plain timer", PLAIN_STYLE, 560, 420);
    timer.miliseconds_start = 36000;
    folder.Write("countdown/0.sdw", Item_File(timer, Stopwatch_down_Layout));
    // Runs only after every item file is in the folder.
    Start_Tockward();
  }

  // Empty when no such window showed up; the tests assert on that.
  std::string Frame_Of(const std::string& title) { return Wait_For_Window(*desktop, title); }

  /// Right-clicks the frame and picks the menu entry of that position (1 = "Center").
  void Pick_From_Menu(const std::string& window, int entry) {
    // Button 3 is the right mouse button, clicked near the frame's top left.
    Click(*desktop, window, 20, 10, 3);
    ASSERT_TRUE(Wait_Until([&] { return Open_Menus(*desktop, tockward->Pid()) > 0; }, 20s))
        << "the frame's menu";
    for (int i = 0; i < entry; ++i) desktop->Run({"xdotool", "key", "Down"});
    desktop->Run({"xdotool", "key", "Return"});
  }
};

// Checks the places, the layers and the ticking of the four shown items, then starts the
// stopwatch.
TEST_F(Windows_Program, plain_items_open_at_their_places_in_their_layers_and_tick) {
  const std::string plain = Frame_Of("Plain countdown");
  const std::string on_top = Frame_Of("On top countdown");
  const std::string stopwatch = Frame_Of("Plain stopwatch");
  const std::string timer = Frame_Of("Plain timer");
  ASSERT_FALSE(plain.empty()) << Not_Shown_Report(*desktop, *tockward);
  ASSERT_FALSE(on_top.empty());
  ASSERT_FALSE(stopwatch.empty());
  ASSERT_FALSE(timer.empty());
  EXPECT_TRUE(Find_Windows(*desktop, "Hidden countup").empty());

  // Same order as windows below: plain, on top, stopwatch, timer, each matching its window_x and y
  // from SetUp.
  const std::pair<int, int> places[] = {{120, 140}, {560, 140}, {120, 420}, {560, 420}};
  const std::string windows[] = {plain, on_top, stopwatch, timer};
  // Polled, since the window manager may still move a frame after it first appears.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Wait_Until([&] { return Outer_Position(*desktop, windows[i]) == places[i]; }, 20s))
        << i << ": " << Outer_Position(*desktop, windows[i]).first << ","
        << Outer_Position(*desktop, windows[i]).second;
  EXPECT_TRUE(Wait_Until([&] { return Above(*desktop, on_top); }, 20s));
  EXPECT_FALSE(Above(*desktop, plain));
  EXPECT_FALSE(Above(*desktop, stopwatch));

  // The countdown's seconds change from tick to tick; the stopped stopwatch stands still.
  const std::string countdown_before = Pixels(*desktop, plain);
  const std::string stopwatch_before = Pixels(*desktop, stopwatch);
  EXPECT_TRUE(Wait_Until([&] { return Pixels(*desktop, plain) != countdown_before; }, 20s));
  // Compared once, straight after the countdown changed, so the stopwatch had a tick's time to
  // change and did not.
  EXPECT_EQ(Pixels(*desktop, stopwatch), stopwatch_before);

  // "Start" (the frame's first button) makes it count.
  Click(*desktop, stopwatch, 10, 10);
  // Space presses the button the click gave focus to.
  ASSERT_TRUE(Press_Keys_In(*desktop, stopwatch, {"space"}));
  EXPECT_TRUE(Wait_Until([&] { return Pixels(*desktop, stopwatch) != stopwatch_before; }, 20s));
  const std::string counting = Pixels(*desktop, stopwatch);
  // A second change shows the stopwatch keeps counting, not just that it redrew once.
  EXPECT_TRUE(Wait_Until([&] { return Pixels(*desktop, stopwatch) != counting; }, 20s));
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Windows_Program, hide_hides_the_pair_and_always_on_top_swaps_in_the_twin) {
  const std::string plain = Frame_Of("Plain countdown");
  ASSERT_FALSE(plain.empty()) << Not_Shown_Report(*desktop, *tockward);
  Pick_From_Menu(plain, 3);  // "Always on Top"
  // Exactly one window with the title, under a new id and kept above: the old frame is gone and a
  // new one stands in its place.
  EXPECT_TRUE(Wait_Until([&] {
    const auto shown = Find_Windows(*desktop, "Plain countdown");
    return shown.size() == 1 && shown.front() != plain && Above(*desktop, shown.front());
  })) << "the twin, kept above";

  // Fetches the twin's id, since the menu must be opened on the new window.
  const std::string twin = Frame_Of("Plain countdown");
  Pick_From_Menu(twin, 2);  // "Hide"
  EXPECT_TRUE(Wait_Until([&] { return Find_Windows(*desktop, "Plain countdown").empty(); }));
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Windows_Program, set_transparancy_opens_a_dialog_whose_slider_changes_the_frame) {
  const std::string plain = Frame_Of("Plain countdown");
  ASSERT_FALSE(plain.empty()) << Not_Shown_Report(*desktop, *tockward);
  // No opacity property before the dialog, so the later check sees the slider's effect only.
  EXPECT_EQ(Window_Property(*desktop, plain, "_NET_WM_WINDOW_OPACITY"), "");
  Pick_From_Menu(plain, 4);  // "Set Transparancy"
  const std::string dialog = Frame_Of("Set Transparancy");
  ASSERT_FALSE(dialog.empty());
  EXPECT_TRUE(Above(*desktop, dialog));
  Click(*desktop, dialog, 60, 40);  // on the slider, left of its stored 255
  EXPECT_TRUE(Wait_Until([&] {
    return !Window_Property(*desktop, plain, "_NET_WM_WINDOW_OPACITY").empty();
  })) << "the frame takes the slider's value";
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Windows_Program, closing_a_frame_hides_it_and_the_program_goes_on) {
  const std::string stopwatch = Frame_Of("Plain stopwatch");
  ASSERT_FALSE(stopwatch.empty()) << Not_Shown_Report(*desktop, *tockward);
  Click(*desktop, stopwatch, 10, 10);
  ASSERT_TRUE(Press_Keys_In(*desktop, stopwatch, {"alt+F4"}));  // the window manager's close
  EXPECT_TRUE(Wait_Until([&] { return Find_Windows(*desktop, "Plain stopwatch").empty(); }));
  // Gives the program time to fail after the close before it is checked.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
  // Another frame is still shown, so only the closed one went away.
  EXPECT_FALSE(Frame_Of("Plain timer").empty());
}

}  // namespace
