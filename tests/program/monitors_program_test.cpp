#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"
#include "tests/support/monitors_server.h"

namespace {

using namespace program_test;

constexpr int LED_STYLE = 2;
constexpr int PLAIN_STYLE = 1;
// Centred within this much, either way.
constexpr int Off_Centre_Allowed = 3;

struct Layout {
  std::string name;
  std::vector<Test_Monitor> monitors;
};

std::ostream& operator<<(std::ostream& out, const Layout& layout) { return out << layout.name; }

const Test_Monitor& Primary_Of(const Layout& layout) {
  for (const Test_Monitor& monitor : layout.monitors)
    if (monitor.primary) return monitor;
  return layout.monitors.front();
}

/// The monitor that is not the primary one: the item frames stand there.
const Test_Monitor& Other_Of(const Layout& layout) {
  for (const Test_Monitor& monitor : layout.monitors)
    if (!monitor.primary) return monitor;
  return layout.monitors.back();
}

std::string Text(const Geometry& at) {
  std::ostringstream text;
  text << at.width << "x" << at.height << " at " << at.x << "," << at.y;
  return text.str();
}

std::string Size_Text(const Geometry& at) {
  return std::to_string(at.width) + "x" + std::to_string(at.height);
}

std::string Text(const Test_Monitor& monitor) {
  return Text(Geometry{monitor.x, monitor.y, monitor.width, monitor.height});
}

bool Whole_On(const Geometry& outer, const Test_Monitor& monitor) {
  return outer.x >= monitor.x && outer.y >= monitor.y &&
         outer.x + outer.width <= monitor.x + monitor.width &&
         outer.y + outer.height <= monitor.y + monitor.height;
}

bool Centred_On(const Geometry& outer, const Test_Monitor& monitor) {
  const int off_x = std::abs(2 * outer.x + outer.width - (2 * monitor.x + monitor.width)) / 2;
  const int off_y = std::abs(2 * outer.y + outer.height - (2 * monitor.y + monitor.height)) / 2;
  return Whole_On(outer, monitor) && off_x <= Off_Centre_Allowed && off_y <= Off_Centre_Allowed;
}

/// Waits for the one window of that title to stand whole on the monitor, its frame
/// included, centred on it; its id, or "" when none came.
std::string Expect_Centred_On(const Desktop& desktop, const Running_Program& program,
                              const std::string& title, const Test_Monitor& monitor) {
  const std::string window = Wait_For_Window(desktop, title);
  EXPECT_FALSE(window.empty()) << title << " did not open; " << program.Stderr();
  if (window.empty()) return window;
  Geometry outer;
  EXPECT_TRUE(Wait_Until([&] {
    outer = Outer_Geometry(desktop, window);
    return Centred_On(outer, monitor);
  })) << title
      << " stands " << Text(outer) << ", not centred on the monitor " << Text(monitor);
  return window;
}

/// The bytes of a notification whose finish alert opens on the first tick.
std::string Finished_Notification() {
  Notification_type notification;
  notification.name = "Past";
  Target_In(notification, -60);
  return Item_File(notification, Notification_Layout);
}

class Monitors_Program : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override {
    desktop = std::make_unique<Desktop>(std::make_unique<Monitors_Server>(GetParam().monitors));
    folder.Clear_Items();
  }

  void TearDown() override {
    tockward.reset();
    desktop.reset();
  }

  std::string Expect_Centred_On(const std::string& title, const Test_Monitor& monitor) {
    return ::Expect_Centred_On(*desktop, *tockward, title, monitor);
  }

  void Pick(Tray_Entry top, int position_in_submenu) {
    ASSERT_EQ(Pick_From_Tray_Menu(*desktop, tockward->Pid(), top, position_in_submenu), "")
        << tockward->Stderr();
  }

  void Click_In(const std::string& window, int x, int y, int button = 1) {
    desktop->Run({"xdotool", "windowactivate", "--sync", window});
    Click_Afresh(*desktop, window, x, y, button);
  }

  /// Right-clicks an LED frame and picks its context menu entry (1 = "Center"). The
  /// menu opens at the frame's top-left corner, so the click is right of where it opens.
  /// Two presses at one spot of a window within the double-click time make a double
  /// click, which opens no menu; a pick can follow the last in less, so each click
  /// lands away from the one before.
  void Pick_From_Frame(const std::string& window, int entry) {
    Click_In(window, frame_clicks++ % 2 == 0 ? 300 : 260, 30, 3);
    ASSERT_TRUE(Wait_Until([&] { return Open_Menus(*desktop, tockward->Pid()) >= 1; }, 20s))
        << "the frame's menu";
    for (int i = 0; i < entry; ++i) desktop->Run({"xdotool", "key", "Down"});
    desktop->Run({"xdotool", "key", "Return"});
  }

  bool Closed(const std::string& title) {
    return Wait_Until([&] { return Find_Windows(*desktop, title).empty(); }, 20s);
  }

  std::unique_ptr<Desktop> desktop;
  Program_Folder_Copy folder;
  std::unique_ptr<Running_Program> tockward;
  int frame_clicks = 0;
};

// Messages go to the primary monitor; what belongs to an item goes to the monitor
// that its shown frame stands on.
TEST_P(Monitors_Program, each_window_lands_centred_on_its_monitor) {
  const Test_Monitor& primary = Primary_Of(GetParam());
  const Test_Monitor& other = Other_Of(GetParam());
  // The countdown list holds the LED countdown alone.
  folder.Write("countdown/0.nof", Finished_Notification());
  folder.Write("countdown/0.cdw",
               Item_File(Countdown_In_Three_Hours("Led", LED_STYLE, other.x + 60, other.y + 80),
                         Countdown_Layout));
  tockward = Start_Tockward(*desktop, folder);

  Expect_Centred_On("Notification Finished : Past", primary);

  Pick(COUNTDOWNS, 0);  // "Center"
  const std::string list = Expect_Centred_On("Select Countdown to Center", primary);
  Click_In(list, 314, 157);  // "Select" with nothing chosen only closes the list
  EXPECT_TRUE(Closed("Select Countdown to Center"));

  const std::string frame = Wait_For_Window(*desktop, "Led");
  ASSERT_FALSE(frame.empty()) << tockward->Stderr();
  EXPECT_TRUE(Wait_Until([&] {
    return Outer_Position(*desktop, frame) == std::pair{other.x + 60, other.y + 80};
  })) << "the LED frame at its stored place";

  Pick(COUNTDOWNS, 4);  // "Transparnacy"
  const std::string choose = Wait_For_Window(*desktop, "Select Countdown to change Transparnacy");
  ASSERT_FALSE(choose.empty());
  Click_In(choose, 60, 22);
  Click_In(choose, 314, 157);
  const std::string dialog = Expect_Centred_On("Set Transparancy", other);
  if (!dialog.empty()) Click_In(dialog, 135, 70);  // "Ok"
  EXPECT_TRUE(Closed("Set Transparancy"));

  Pick_From_Frame(frame, 1);  // "Center"
  Expect_Centred_On("Led", other);
  const Geometry centred = Outer_Geometry(*desktop, frame);
  Pick_From_Frame(frame, 3);  // "Always on Top": the twin, centred as "Center" puts the frame
  ASSERT_TRUE(Wait_Until([&] {
    const auto shown = Find_Windows(*desktop, "Led");
    return shown.size() == 1 && shown.front() != frame;
  })) << "the twin";
  const std::string twin = Expect_Centred_On("Led", other);
  Geometry switched;
  EXPECT_TRUE(Wait_Until([&] {
    switched = Outer_Geometry(*desktop, twin);
    return std::abs(switched.x - centred.x) <= 1 && std::abs(switched.y - centred.y) <= 1;
  })) << "the twin stands "
      << Text(switched) << ", \"Center\" put the frame " << Text(centred);
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

const Test_Monitor Left_1600{0, 0, 1600, 900}, Right_1600{1600, 0, 1600, 900};
const Test_Monitor Laptop{0, 0, 1280, 800};

Test_Monitor Primary(Test_Monitor monitor) {
  monitor.primary = true;
  return monitor;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Monitors_Program,
    ::testing::Values(
        Layout{"equal_primary_left", {Primary(Left_1600), Right_1600}},
        Layout{"equal_primary_right", {Left_1600, Primary(Right_1600)}},
        Layout{"laptop_and_larger_primary_right", {Laptop, Primary({1280, 0, 2560, 1600})}},
        Layout{"laptop_and_wider_primary_right", {Laptop, Primary({1280, 0, 1920, 1080})}}),
    [](const auto& layout) { return layout.param.name; });

// GDK calls the first monitor primary when none is; the pointer decides then.
TEST(Monitors_Without_Primary, messages_open_on_the_monitor_holding_the_pointer) {
  const Desktop desktop(std::make_unique<Monitors_Server>(std::vector{Left_1600, Right_1600}));
  desktop.Run({"xdotool", "mousemove", "--sync", "2400", "450"});
  Program_Folder_Copy folder;
  folder.Clear_Items();
  folder.Write("countdown/0.nof", Finished_Notification());
  const auto tockward = Start_Tockward(desktop, folder);
  Expect_Centred_On(desktop, *tockward, "Notification Finished : Past", Right_1600);
}

// Whichever frame the window manager has framed first, an alert comes out the same.
TEST(Alert_Size, the_same_alert_has_one_size_in_twenty_fresh_runs) {
  const Desktop desktop;
  Program_Folder_Copy folder;
  folder.Clear_Items();
  folder.Write("countdown/0.nof", Finished_Notification());
  // A frame that the window manager may frame before the alert, or after it.
  folder.Write(
      "countdown/1.cdw",
      Item_File(Countdown_In_Three_Hours("Beside", PLAIN_STYLE, 40, 600), Countdown_Layout));
  std::set<std::pair<std::string, std::string>> sizes;
  for (int run = 0; run < 20; ++run) {
    const auto tockward = Start_Tockward(desktop, folder);
    // Settled: standing centred on the screen, frame included.
    const std::string alert =
        Expect_Centred_On(desktop, *tockward, "Notification Finished : Past", {0, 0, 1280, 1024});
    ASSERT_FALSE(alert.empty());
    const Geometry outer = Outer_Geometry(desktop, alert);
    const Geometry inner = Window_Geometry(desktop, alert);
    sizes.insert({Size_Text(outer), Size_Text(inner)});
    // The size the alert is made with is its outer size, the title bar inside it.
    EXPECT_EQ(outer.width, 300);
    EXPECT_EQ(outer.height, 150);
  }
  EXPECT_EQ(sizes.size(), 1u);
}

}  // namespace
