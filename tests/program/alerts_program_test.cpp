#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/support/screen_pixels.h"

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
    // A row that cannot end as it should leaves the rows after it to report.
    const int status = Exit_Through_Tray(*desktop, *tockward);
    EXPECT_EQ(status, 0) << tockward->Stderr();
    if (status != 0) {
      tockward.reset();  // its alerts go with it
      continue;
    }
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

// --- "&" in names and comments, as the alerts show them ---

/// The width of the ink of each line of text an alert shows above its buttons, from
/// the first dark column to the last, line by line from the top; none until the alert
/// is drawn (the margin above its text is clear).
std::vector<int> Text_Line_Widths(const Window_Pixels& pixels) {
  constexpr int text_top = 15, buttons_top = 55;
  const auto ink = [](Rgb pixel) { return pixel.red + pixel.green + pixel.blue < 3 * 128; };
  struct Span {
    int left, right;
  };
  std::vector<Span> lines;
  bool in_line = false;
  for (int y = 0; y < std::min(buttons_top, pixels.Height()); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < pixels.Width(); ++x)
      if (ink(pixels.At(x, y))) {
        if (left < 0) left = x;
        right = x;
      }
    if (left >= 0 && y < text_top) return {};
    if (left >= 0 && !in_line) lines.push_back({left, right});
    if (left >= 0)
      lines.back() = {std::min(lines.back().left, left), std::max(lines.back().right, right)};
    in_line = left >= 0;
  }
  std::vector<int> widths;
  for (const Span& line : lines) widths.push_back(line.right - line.left + 1);
  return widths;
}

class Ampersand_Alerts : public Alerts_Program {
 protected:
  /// The text line widths of the one alert of that title. The alerts open one over the
  /// other, so each is first moved to a place of its own, away from the screen's centre,
  /// where no other window is or was, and read once it is drawn there.
  std::vector<int> Widths(const std::string& title) {
    const std::string window = Expect_Centred(title);
    if (window.empty()) return {};
    const int place = places_taken++;
    desktop->Run({"xdotool", "windowmove", "--sync", window, std::to_string(place % 2 * 860),
                  std::to_string(60 + place / 2 * 190)});
    std::vector<int> widths;
    EXPECT_TRUE(Wait_Until([&] {
      widths = Text_Line_Widths(Window_Pixels(*desktop, window));
      return !widths.empty();
    })) << title
        << " shows no text";
    return widths;
  }

 private:
  int places_taken = 0;  // two columns of five, top to bottom
};

// The alert texts are drawn by the toolkit and cannot be read back as text from the
// screen; so each alert of an item named with "&" is set beside the same alert of an
// item whose name has the "&" left out: each "&" as written adds the width of one "&".
TEST_F(Ampersand_Alerts, names_and_comments_show_every_ampersand_as_written) {
  const std::string plain = "Tom  Jerry", one = "Tom & Jerry", two = "Tom && Jerry";
  const std::string plain_comment = "Milk  eggs  bread", comment = "Milk & eggs && bread";
  int index = 0;
  for (const std::string& name : {plain, one, two}) {
    Countdown_type reminding = Countdown(name, {.target_in = 3600, .remind_days = 1});
    folder.Write("countdown/" + std::to_string(index++) + ".cdw",
                 Item_File(reminding, Countdown_Layout));
  }
  const std::time_t target = std::time(nullptr) - 60;
  index = 0;
  for (const auto& [name, text] : {std::pair{plain, plain_comment}, std::pair{one, comment}}) {
    Notification_type repeating = Notification(name, {.repeat_days = 1, .action = Message_Action});
    Target_At(repeating, target);
    repeating.comment = text;
    folder.Write("countdown/" + std::to_string(index) + ".nof",
                 Item_File(repeating, Notification_Layout));
    // Started at nothing: it runs down on the first tick.
    auto timer = Framed<Stopwatch_down_type>(name, No_Style, 100, 100);
    timer.comment = text;
    folder.Write("countdown/" + std::to_string(index++) + ".sdw",
                 Item_File(timer, Stopwatch_down_Layout));
  }
  const std::string snoozing = "Tom & Jerry && Co";
  folder.Write("countdown/3.cdw",
               Item_File(Countdown(snoozing, {.snooze_seconds = 2}), Countdown_Layout));
  Start();

  // One "&" as the reminders draw it.
  const std::vector<int> reminders[] = {Widths("Reminder : " + plain), Widths("Reminder : " + one),
                                        Widths("Reminder : " + two)};
  for (const auto& widths : reminders) ASSERT_EQ(widths.size(), 1u);
  const int ampersand = reminders[1][0] - reminders[0][0];
  EXPECT_GT(ampersand, 3) << "the reminder of " << one << " shows its \"&\"";
  EXPECT_NEAR(reminders[2][0] - reminders[1][0], ampersand, 1)
      << "the reminder of " << two << " shows both";

  // The timer's alert: its name, then its comment on a line of its own.
  const auto timer_plain = Widths("Stopwatch : " + plain);
  const auto timer = Widths("Stopwatch : " + one);
  ASSERT_EQ(timer_plain.size(), 2u);
  ASSERT_EQ(timer.size(), 2u);
  EXPECT_NEAR(timer[0] - timer_plain[0], ampersand, 1) << "the name";
  EXPECT_NEAR(timer[1] - timer_plain[1], 3 * ampersand, 2) << "the comment";

  // The finish alerts carry the name in their titles; "Finish" brings the repeat alert
  // and the finish action's message, titled with the name and showing the comment. The
  // message stays above the other windows, so it is answered before the next press.
  std::vector<int> repeats[2], messages[2];
  for (const int i : {0, 1}) {
    const std::string& name = i == 0 ? plain : one;
    EXPECT_TRUE(Press_Alert_Button(*desktop, "Notification Finished : " + name, Single_Finish_X));
    messages[i] = Widths(name);
    EXPECT_TRUE(Press_Alert_Button(*desktop, name, Ok_Button_X));
    repeats[i] = Widths("Repeat : " + name);
    ASSERT_EQ(messages[i].size(), 1u) << name;
    ASSERT_EQ(repeats[i].size(), 1u) << name;
  }
  EXPECT_NEAR(repeats[1][0] - repeats[0][0], ampersand, 1) << "the repeat alert";
  EXPECT_NEAR(messages[1][0] - messages[0][0], 3 * ampersand, 2) << "the finish message";

  // The snooze-end alert, titled with the name as written.
  EXPECT_TRUE(Press_Alert_Button(*desktop, "Countdown Finished : " + snoozing, Snooze_X));
  EXPECT_FALSE(Expect_Centred("Snooze : " + snoozing).empty());
  EXPECT_EQ(Exit_Through_Tray(*desktop, *tockward), 0) << tockward->Stderr();
}

}  // namespace
