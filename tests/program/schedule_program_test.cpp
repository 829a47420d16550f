/*
 * Tests the alerts of the running Tockward by writing countdown (.cdw) and notification (.nof)
 * item files into a fresh copy of the program folder, starting the program on a test desktop and
 * waiting for alert windows by title. Countdown_Text and Notification_Text build the item files
 * one CRLF-ended line at a time. Local_In places every target relative to the fixture's `now`,
 * which is read once per test. The fixture sends ALSA's default output to a file plugin that
 * writes played.raw, so a beep can be compared byte for byte with Beep.wav. One test runs the
 * program under faketime so that the target second itself can be watched.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/alert_presses.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

// The fields Countdown_Text writes; all-zero defaults give layer 0, no reminder, no snooze and
// action 0. The finish test reads layer 2 back as the saved state of a hidden countdown, and the
// first test loads a layer-2 item to check that it stays silent.
struct Countdown_File {
  std::string name{};
  std::tm target{};
  int layer = 0;
  int remind_days = 0;
  int snooze_seconds = 0;
  int action = 0;
  std::string comment{};
};

using Clock = std::chrono::steady_clock;

/// Expects no window of that title, but only while less than `span` has passed since
/// `since`: a test descheduled for longer may rightly find the alert already open.
void Expect_None_Before(const Desktop& desktop, const std::string& title, Clock::time_point since,
                        Clock::duration span) {
  // The window list is read before the clock, so a passing time check also covers the moment of
  // that reading.
  const bool shown = !Find_Windows(desktop, title).empty();
  if (Clock::now() - since < span) {
    EXPECT_FALSE(shown) << "too early";
  }
}

// tm normalises across day and month ends, so an offset of -3600 a little after midnight gives a
// time on the day before.
std::tm Local_In(std::time_t now, long long seconds) {
  const std::time_t at = now + static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&at, &parts);
  return parts;
}

// Every line ends in "\r\n", the last one too: {"a", "b"} gives "a\r\nb\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Year, month (0 to 11), day, hour, minute and second, a line each.
void Add_Date_Lines(std::vector<std::string>& lines, const std::tm& t) {
  // tm_year counts from 1900, so 1900 is added back; tm_mon stays 0-based.
  for (const int part : {t.tm_year + 1900, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec})
    lines.push_back(std::to_string(part));
}

// Style number 9999 has no style file, so no frame is built: only the alerts show.
std::string Countdown_Text(const Countdown_File& c) {
  std::vector<std::string> lines = {c.name, "100", "100", "255", std::to_string(c.layer), "9999"};
  Add_Date_Lines(lines, c.target);
  lines.insert(lines.end(), {c.comment, "", "0", "0"});
  for (int i = 0; i < 6; ++i) lines.push_back("0");  // repeat
  // The remind days go in the third slot of this group of six, and the snooze seconds in the sixth
  // slot of the next group.
  for (int i = 0; i < 6; ++i) lines.push_back(i == 2 ? std::to_string(c.remind_days) : "0");
  for (int i = 0; i < 6; ++i) lines.push_back(i == 5 ? std::to_string(c.snooze_seconds) : "0");
  for (int i = 0; i < 9; ++i) lines.push_back("0");  // preformrepeat, weekdays, week
  lines.push_back(std::to_string(c.action));
  return Lines(lines);
}

// 39 lines: the name, 6 date lines, two empty lines, two zeros and 28 zeros.
std::string Notification_Text(const std::string& name, const std::tm& t) {
  std::vector<std::string> lines = {name};
  Add_Date_Lines(lines, t);
  lines.insert(lines.end(), {"", "", "0", "0"});
  for (int i = 0; i < 28; ++i) lines.push_back("0");
  return Lines(lines);
}

// Line numbers are 1-based: each pass skips past one '\n', and the text stops at the next '\r'.
// Line_Of("a\r\nb\r\n", 2) moves `at` to 3 and returns "b".
std::string Line_Of(const std::string& text, int number) {
  size_t at = 0;
  for (int i = 1; i < number; ++i) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\r', at) - at);
}

class Schedule_Program : public Desktop_Suite {
 protected:
  // Clear_Items empties the copied folder's items, so only the files a test writes are loaded.
  Schedule_Program() {
    folder.Clear_Items();
    // Every beep goes to ALSA's file plugin: recorded, never played on a sound card.
    folder.Write("sound.conf", "pcm.!default { type file slave.pcm { type null } file \"" +
                                   (folder.Path() / "played.raw").string() +
                                   "\" format \"raw\" }\n");
  }

  // The prefix comes before the program's path on the command line; the faketime test puts
  // faketime there. FAKETIME_DONT_FAKE_MONOTONIC asks faketime to leave monotonic clocks real.
  Run_Options Options(std::vector<std::string> prefix = {}) const {
    return {.prefix = std::move(prefix),
            .environment = {"ALSA_CONFIG_PATH=" + (folder.Path() / "sound.conf").string(),
                            "FAKETIME_DONT_FAKE_MONOTONIC=1"}};
  }

  Program_Folder_Copy folder;
  // Declared after `folder`, so it is read once the folder copy exists. Every target is an offset
  // from this value.
  const std::time_t now = std::time(nullptr);
};

// Past is an hour late and gets a finish alert. Hidden is just as late but on layer 2, so it gets
// none. Near is an hour ahead with a one-day reminder, so it gets a reminder. Note is a minute
// late and gets a notification alert.
TEST_F(Schedule_Program, past_near_and_hidden_items_alert_as_they_should) {
  folder.Write("countdown/0.cdw", Countdown_Text({.name = "Past", .target = Local_In(now, -3600)}));
  folder.Write("countdown/1.cdw",
               Countdown_Text({.name = "Hidden", .target = Local_In(now, -3600), .layer = 2}));
  folder.Write("countdown/2.cdw",
               Countdown_Text({.name = "Near", .target = Local_In(now, 3600), .remind_days = 1}));
  folder.Write("countdown/0.nof", Notification_Text("Note", Local_In(now, -60)));
  Running_Program tockward(*desktop, folder.Path() / "Tockward", Options());

  const auto finished = Wait_For_Windows(*desktop, "Countdown Finished : Past");
  ASSERT_EQ(finished.size(), 1u) << tockward.Stderr();
  const Geometry size = Window_Geometry(*desktop, finished[0]);
  EXPECT_NEAR(size.width, 300, 10);
  EXPECT_NEAR(size.height, 150, 40);
  EXPECT_EQ(Wait_For_Windows(*desktop, "Notification Finished : Note").size(), 1u);
  EXPECT_EQ(Wait_For_Windows(*desktop, "Reminder : Near").size(), 1u);
  // The absence checks below do not wait, so this second gives a wrong alert time to open before
  // they look.
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(Find_Windows(*desktop, "Countdown Finished : Hidden").empty());
  EXPECT_TRUE(Find_Windows(*desktop, "Reminder : Past").empty());
}

// The faked clock starts at `start` and keeps running, so the target comes three faked seconds
// after launch.
TEST_F(Schedule_Program, the_finish_alert_opens_at_the_target_second_and_not_before) {
  // The program starts three seconds before the target, in a faked hour of its own.
  const std::time_t start = now + 86400 * 3;
  char stamp[32];
  std::tm parts = Local_In(start, 0);
  std::strftime(stamp, sizeof stamp, "@%Y-%m-%d %H:%M:%S", &parts);
  folder.Write("countdown/0.cdw", Countdown_Text({.name = "Launch", .target = Local_In(start, 3)}));
  // Taken before launch, so the three-second span measured from here ends no later than the faked
  // target.
  const Clock::time_point started = Clock::now();
  Running_Program tockward(*desktop, folder.Path() / "Tockward",
                           Options({"faketime", "-f", stamp}));

  ASSERT_TRUE(Wait_Until([&] { return tockward.Running(); }, 20s));
  // 1.5 s into the 3 s before the target; Expect_None_Before skips the check if the test was held
  // up past that span.
  std::this_thread::sleep_for(1500ms);
  Expect_None_Before(*desktop, "Countdown Finished : Launch", started, 3s);
  EXPECT_EQ(Wait_For_Windows(*desktop, "Countdown Finished : Launch", 30s).size(), 1u)
      << tockward.Stderr();
}

TEST_F(Schedule_Program, finish_ends_the_countdown_with_its_action_and_a_beep) {
  folder.Write(
      "countdown/0.cdw",
      Countdown_Text(
          {.name = "Party", .target = Local_In(now, -10), .action = 1, .comment = "Cake time"}));
  Running_Program tockward(*desktop, folder.Path() / "Tockward", Options());
  const auto alert = Wait_For_Windows(*desktop, "Countdown Finished : Party");
  ASSERT_EQ(alert.size(), 1u) << tockward.Stderr();
  EXPECT_TRUE(Wait_Until([&] {
    return fs::exists(folder.Path() / "played.raw") &&
           fs::file_size(folder.Path() / "played.raw") > 0;
  }));
  // The beep that was played is the samples of Beep.wav, past its 44-byte header.
  const std::string beep = folder.Read("Beep.wav").substr(44);
  EXPECT_TRUE(Wait_Until([&] { return folder.Read("played.raw").size() >= beep.size(); }));
  EXPECT_EQ(folder.Read("played.raw").substr(0, beep.size()), beep);

  // A countdown's alert has no close box, and a close asked for anyway is refused.
  desktop->Run({"xdotool", "windowactivate", "--sync", alert[0], "key", "alt+F4"});
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(Find_Windows(*desktop, "Countdown Finished : Party").size(), 1u);

  ASSERT_TRUE(Press_Alert_Button(*desktop, "Countdown Finished : Party", Single_Finish_X));
  EXPECT_EQ(Wait_For_Windows(*desktop, "Party").size(), 1u) << "the finish action's message";
  EXPECT_TRUE(Find_Windows(*desktop, "Countdown Finished : Party").empty());
  EXPECT_TRUE(Wait_Until([&] { return Line_Of(folder.Read("countdown/0.cdw"), 5) == "2"; }))
      << "saved hidden";
}

TEST_F(Schedule_Program, snooze_brings_the_alert_back_after_its_span) {
  folder.Write("countdown/0.cdw",
               Countdown_Text({.name = "Nap", .target = Local_In(now, -10), .snooze_seconds = 3}));
  Running_Program tockward(*desktop, folder.Path() / "Tockward", Options());
  const auto alert = Wait_For_Windows(*desktop, "Countdown Finished : Nap");
  ASSERT_EQ(alert.size(), 1u) << tockward.Stderr();
  // Taken before the press, so the "too early" span runs from no later than the press.
  const Clock::time_point snoozed = Clock::now();
  ASSERT_TRUE(Press_Alert_Button(*desktop, "Countdown Finished : Nap", Snooze_X));
  std::this_thread::sleep_for(1s);
  // The span counts from the whole second of the press, so it may end 2 s after it.
  Expect_None_Before(*desktop, "Snooze : Nap", snoozed, 2s);
  EXPECT_EQ(Wait_For_Windows(*desktop, "Snooze : Nap", 30s).size(), 1u);
}

}  // namespace
