#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "items/record_lines.h"
#include "tests/program/alert_presses.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/tray_menu.h"

namespace {

using namespace program_test;

// Style 9999 has no style file, so the items have no frames: only their alerts show.
constexpr int No_Style = 9999;
constexpr int Message_Action = 1;

struct Item_Setup {
  std::time_t target_in = -10;
  int snooze_seconds = 0;
  int repeat_days = 0;
  int remind_days = 0;
  int action = 0;
};

template <class Record>
void Fill(Record& record, const Item_Setup& setup) {
  Target_In(record, setup.target_in);
  record.snooze_s = setup.snooze_seconds;
  record.repeat_d = setup.repeat_days;
  record.remind_d = setup.remind_days;
  record.action = setup.action;
  record.comment = "Comment";
}

Countdown_type Countdown(const std::string& name, const Item_Setup& setup) {
  Countdown_type countdown;
  countdown.names = name;
  countdown.window_type = No_Style;
  countdown.window_h = 255;
  Fill(countdown, setup);
  return countdown;
}

Notification_type Notification(const std::string& name, const Item_Setup& setup) {
  Notification_type notification;
  notification.name = name;
  Fill(notification, setup);
  return notification;
}

class Alerts_Program : public Tockward_Suite {
 protected:
  void Start() { Start_Tockward({.environment = {"FAKETIME_DONT_FAKE_MONOTONIC=1"}}); }

  /// Waits for the one window of that title and for the window manager to report it
  /// centred on the screen, its frame included; its id.
  std::string Expect_Centred(const std::string& title) {
    const std::string window = Wait_For_Window(*desktop, title);
    EXPECT_FALSE(window.empty()) << title << " did not open; " << tockward->Stderr();
    if (window.empty()) return window;
    int screen_width = 0, screen_height = 0;
    std::istringstream(desktop->Run({"xdotool", "getdisplaygeometry"})) >> screen_width >>
        screen_height;
    Geometry outer;
    const auto off_centre = [&] {
      outer = Outer_Geometry(*desktop, window);
      return std::max(std::abs(2 * outer.x + outer.width - screen_width),
                      std::abs(2 * outer.y + outer.height - screen_height)) /
             2;
    };
    EXPECT_TRUE(Wait_Until([&] { return off_centre() <= 3; }))
        << title << " stands at " << outer.x << "," << outer.y << " size " << outer.width << "x"
        << outer.height << " on " << screen_width << "x" << screen_height;
    return window;
  }
};

TEST_F(Alerts_Program, alerts_of_the_first_tick_and_later_open_centred) {
  folder.Write(
      "countdown/0.cdw",
      Item_File(Countdown("Past", {.target_in = -3600, .snooze_seconds = 60}), Countdown_Layout));
  folder.Write("countdown/1.cdw",
               Item_File(Countdown("Single", {.target_in = -3600}), Countdown_Layout));
  folder.Write(
      "countdown/2.cdw",
      Item_File(Countdown("Near", {.target_in = 3600, .remind_days = 1}), Countdown_Layout));
  folder.Write("countdown/3.cdw", Item_File(Countdown("Soon", {.target_in = 4}), Countdown_Layout));
  folder.Write("countdown/0.nof",
               Item_File(Notification("Note", {.target_in = -60, .snooze_seconds = 60}),
                         Notification_Layout));
  Start();
  for (const char* title : {"Countdown Finished : Past", "Countdown Finished : Single",
                            "Reminder : Near", "Notification Finished : Note"})
    Expect_Centred(title);
  Expect_Centred("Countdown Finished : Soon");
  // The selection lists are centred in the same way.
  EXPECT_EQ(Pick_From_Tray_Menu(*desktop, tockward->Pid(), COUNTDOWNS, 0), "");
  Expect_Centred("Select Countdown to Center");
}

struct Press {
  std::string title;
  int button_x;
};

struct Button_Case {
  std::string name;
  bool notification;
  Item_Setup setup;
  std::vector<Press> presses;
  std::string then_shown;  ///< the alert that the last press brings, "" for none
  int saved_layer;         ///< a countdown's layer after "Exit"
  std::time_t target_moved_by = 0;
};

TEST_F(Alerts_Program, every_button_of_every_alert_does_its_part) {
  constexpr std::time_t day = 24 * 3600;
  const Item_Setup finishing{.snooze_seconds = 2, .action = Message_Action};
  const Button_Case cases[] = {
      {"Remind",
       false,
       {.target_in = 3600, .remind_days = 1},
       {{"Reminder : Remind", Ok_Button_X}},
       "",
       0},
      {"Ends", false, finishing, {{"Countdown Finished : Ends", Finish_X}}, "Ends", 2},
      {"Nap", false, finishing, {{"Countdown Finished : Nap", Snooze_X}}, "Snooze : Nap", 0},
      {"Lone",
       false,
       {.action = Message_Action},
       {{"Countdown Finished : Lone", Single_Finish_X}},
       "Lone",
       2},
      {"Woken",
       false,
       finishing,
       {{"Countdown Finished : Woken", Snooze_X}, {"Snooze : Woken", Finish_X}},
       "Woken",
       2},
      {"Dozy",
       false,
       finishing,
       {{"Countdown Finished : Dozy", Snooze_X}, {"Snooze : Dozy", Snooze_X}},
       "Snooze : Dozy",
       0},
      {"Daily",
       false,
       {.repeat_days = 1},
       {{"Countdown Finished : Daily", Single_Finish_X}, {"Repeat : Daily", Ok_Button_X}},
       "",
       0,
       day},
      {"Note", true, finishing, {{"Notification Finished : Note", Finish_X}}, "Note", 0},
      {"Later",
       true,
       finishing,
       {{"Notification Finished : Later", Snooze_X}},
       "Snooze : Later",
       0},
      {"Woke",
       true,
       finishing,
       {{"Notification Finished : Woke", Snooze_X}, {"Snooze : Woke", Finish_X}},
       "Woke",
       0},
      {"Again",
       true,
       finishing,
       {{"Notification Finished : Again", Snooze_X}, {"Snooze : Again", Snooze_X}},
       "Snooze : Again",
       0},
      {"Weekly",
       true,
       {.repeat_days = 7},
       {{"Notification Finished : Weekly", Single_Finish_X}, {"Repeat : Weekly", Ok_Button_X}},
       "",
       0,
       7 * day},
  };
  for (const Button_Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Clear_Items();
    const Countdown_type countdown = Countdown(c.name, c.setup);
    const Notification_type notification = Notification(c.name, c.setup);
    if (c.notification)
      folder.Write("countdown/0.nof", Item_File(notification, Notification_Layout));
    else
      folder.Write("countdown/0.cdw", Item_File(countdown, Countdown_Layout));
    Start();
    for (const Press& press : c.presses) {
      Expect_Centred(press.title);
      if (!Press_Alert_Button(*desktop, press.title, press.button_x)) break;
    }
    if (!c.then_shown.empty()) {
      Expect_Centred(c.then_shown);
      if (c.then_shown == c.name)  // the finish action's message
        Press_Alert_Button(*desktop, c.name, Ok_Button_X);
    } else {
      std::this_thread::sleep_for(1500ms);  // time for an alert that should not come
      EXPECT_TRUE(Find_Windows(*desktop, ".* : " + c.name).empty());
    }
    ASSERT_EQ(Exit_Through_Tray(*desktop, *tockward), 0) << tockward->Stderr();
    if (c.notification) {
      const auto saved = Read_Item_File(folder.Read("countdown/0.nof"), Notification_Layout);
      EXPECT_EQ(Target_Time(saved) - Target_Time(notification), c.target_moved_by);
    } else {
      const auto saved = Read_Item_File(folder.Read("countdown/0.cdw"), Countdown_Layout);
      EXPECT_EQ(saved.window_l, c.saved_layer);
      EXPECT_EQ(Target_Time(saved) - Target_Time(countdown), c.target_moved_by);
    }
  }
}

}  // namespace
