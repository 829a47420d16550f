/*
 * Checks the text a stopwatch shows for a count of tenths, and how stopwatches and count-down
 * timers run on ticks. The Timing fixture installs manual tick timers, so ticks.Advance moves time
 * in tenths. It also sets up recorders that collect the frames' texts and digits, the opened
 * alerts, and a log of sounds, alerts and opened links. Tick_spw and Tick_sdw push one text per
 * call, while Start, Stop and Reset take and give back a running timer. The tests show that with
 * sixteen stopwatches running, a further start gets none.
 */
#include "items/stopwatch_timing.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>  // the toolkit's own style bits, to check ours against

#include <array>

#include "items/finish_actions.h"
#include "platform/manual_tick_timer.h"
#include "tests/support/recorders.h"

namespace {

using recorders::Digits;
using recorders::Log;
using recorders::Stand_In_Holder;

TEST(Stopwatch_Text, writes_hours_minutes_seconds_and_tenths) {
  // 653 tenths are 65.3 seconds, so 00:01:05.3, while 3600000 tenths are 100 hours, and the hours
  // field widens past two digits.
  const std::pair<long long, const char*> cases[] = {
      {0, "00:00:00.0"},     {9, "00:00:00.9"},        {10, "00:00:01.0"},    {653, "00:01:05.3"},
      {36000, "01:00:00.0"}, {3600000, "100:00:00.0"}, {35999, "00:59:59.9"},
  };
  for (const auto& [tenths, text] : cases) EXPECT_EQ(Stopwatch_Text(tenths), text) << tenths;
}

class Timing : public testing::Test {
 protected:
  static Stopwatch_type Stopwatch() {
    Stopwatch_type stopwatch;
    stopwatch.the_window = Stand_In_Holder<Main_Stopwatch_Window_Style>();
    return stopwatch;
  }
  // The name and comment appear in the finish alert's title and text, and the link shows up in the
  // log when the action opens it.
  static Stopwatch_down_type Timer(int start, int action = FINISH_NONE) {
    Stopwatch_down_type timer;
    timer.the_window = Stand_In_Holder<Main_Stopwatch_Window_Style>();
    timer.name = "Tea";
    timer.comment = "Pour it";
    timer.url = "https://example.invalid/tea";
    timer.miliseconds_start = start;
    timer.action = action;
    return timer;
  }
  /// The stopwatch's text once its timer has counted these tenths and the clock has ticked.
  std::string Shown_After(Stopwatch_type& stopwatch, int tenths) {
    ticks.Advance(tenths);
    Tick_spw(stopwatch);
    return seams.frames.spw_texts.back();
  }
  Log Alerts_And_Sounds() const {
    Log seen;
    for (const std::string& entry : seams.log)
      if (entry.starts_with("alert") || entry.starts_with("play")) seen.push_back(entry);
    return seen;
  }

  platform::Manual_Tick_Timers ticks;
  // This member is declared after ticks, so it is destroyed first, while the manual timers it
  // installed still exist.
  platform::Scoped_Install<platform::Tick_Timer_Source> counting{platform::Tick_Timer_Source_Seam(),
                                                                 ticks};
  recorders::All seams;
};

// 53 tenths read at the first tick plus 20 at the second make 73, shown as 00:00:07.3. The 2 and 1
// tenths advanced after those reads are not counted.
TEST_F(Timing, a_stopwatch_adds_only_what_the_clock_read_before_each_stop) {
  Stopwatch_type stopwatch = Stopwatch();
  Start_spw(stopwatch);
  ticks.Advance(53);
  Tick_spw(stopwatch);
  ticks.Advance(2);  // after the clock's last read: lost at the stop
  Stop_spw(stopwatch);
  // Stopping gives back the running timer.
  EXPECT_EQ(stopwatch.times, nullptr);
  Start_spw(stopwatch);
  ticks.Advance(20);
  Tick_spw(stopwatch);
  ticks.Advance(1);
  Stop_spw(stopwatch);
  Tick_spw(stopwatch);
  EXPECT_EQ(seams.frames.spw_texts.back(), "00:00:07.3");
  EXPECT_EQ(stopwatch.miliseconds_total, 73);
  EXPECT_EQ(stopwatch.miliseconds, 0);

  Reset_spw(stopwatch);
  Tick_spw(stopwatch);
  EXPECT_EQ(seams.frames.spw_texts.back(), "00:00:00.0");
}

// A count loaded from file shows until a start; the first tick after the start shows only the 4
// new tenths, not 653 plus 4.
TEST_F(Timing, a_loaded_stopwatch_shows_its_file_count_until_the_first_tick_after_a_start) {
  Stopwatch_type stopwatch = Stopwatch();
  stopwatch.miliseconds = 653;
  Tick_spw(stopwatch);
  EXPECT_EQ(seams.frames.spw_texts.back(), "00:01:05.3");
  Start_spw(stopwatch);
  EXPECT_EQ(Shown_After(stopwatch, 4), "00:00:00.4");
}

TEST_F(Timing, a_timer_never_started_shows_its_start_amount) {
  Stopwatch_down_type timer = Timer(600);
  Tick_sdw(timer);
  Tick_sdw(timer);
  EXPECT_EQ(seams.frames.sdw_texts, (std::vector<std::string>{"00:01:00.0", "00:01:00.0"}));
  EXPECT_EQ(seams.frames.sdw_digits.back(), (Digits{0, 1, 0, 0}));
  EXPECT_TRUE(seams.alerts.opened.empty());
}

// Each of the three ticks shows zeros, but only the first, before any start, finishes and alerts,
// and finished stays 1.
TEST_F(Timing, a_timer_of_zero_finishes_on_the_first_tick_unstarted_and_only_once) {
  Stopwatch_down_type timer = Timer(0, FINISH_OPEN_URL);
  Tick_sdw(timer);
  Tick_sdw(timer);
  Start_sdw(timer);
  ticks.Advance(30);
  Tick_sdw(timer);

  ASSERT_EQ(seams.alerts.opened.size(), 2u);  // the run-down alert, then the action's message
  const Alert_Request& alert = seams.alerts.opened[0];
  EXPECT_EQ(alert.kind, Alert_Kind::Simple_Message);
  EXPECT_EQ(alert.title, "Stopwatch : Tea");
  EXPECT_EQ(alert.text, "Stopwatch : Tea has finished\nPour it");
  EXPECT_EQ(alert.style, static_cast<long>(wxDEFAULT_FRAME_STYLE));
  EXPECT_EQ(seams.log, (Log{"play Beep.wav", "alert Stopwatch : Tea",
                            "open https://example.invalid/tea", "alert Tea"}));
  EXPECT_EQ(seams.frames.sdw_texts, (std::vector<std::string>(3, "00:00:00.0")));
  // A finished timer sends no digits; its frames show zeros once they see it finished.
  EXPECT_TRUE(seams.frames.sdw_digits.empty());
  EXPECT_EQ(timer.finished, 1);
}

// After 12 of 20 tenths the last digit shows the 8 that are left. The reset shows 2.0 again, and
// 25 more tenths bring a second beep and alert, four entries in all.
TEST_F(Timing, a_reset_timer_shows_its_amount_again_and_alerts_again_at_zero) {
  Stopwatch_down_type timer = Timer(20);
  Start_sdw(timer);
  ticks.Advance(12);
  Tick_sdw(timer);
  EXPECT_EQ(seams.frames.sdw_digits.back(), (Digits{0, 0, 0, 8}));
  ticks.Advance(8);
  Tick_sdw(timer);
  EXPECT_EQ(Alerts_And_Sounds(), (Log{"play Beep.wav", "alert Stopwatch : Tea"}));

  Reset_sdw(timer);
  EXPECT_EQ(timer.times, nullptr);
  Tick_sdw(timer);
  EXPECT_EQ(seams.frames.sdw_texts.back(), "00:00:02.0");
  Start_sdw(timer);
  ticks.Advance(25);
  Tick_sdw(timer);
  EXPECT_EQ(Alerts_And_Sounds().size(), 4u);
}

// Without frames no text is pushed, yet both the finish alert and the message action still open.
TEST_F(Timing, a_timer_without_frames_still_finishes) {
  Stopwatch_down_type timer = Timer(0, FINISH_MESSAGE);
  timer.the_window.reset();
  Tick_sdw(timer);
  EXPECT_EQ(seams.alerts.opened.size(), 2u);
  EXPECT_TRUE(seams.frames.sdw_texts.empty());
}

// Sixteen running stopwatches hold every timer, so the seventeenth start gets none and 10 tenths
// show nothing. Stopping one stopwatch frees a timer, and the same 10 tenths then show 1.0.
TEST_F(Timing, a_seventeenth_start_counts_nothing_until_a_timer_is_free_again) {
  std::array<Stopwatch_type, 16> running;
  for (Stopwatch_type& stopwatch : running) Start_spw(stopwatch);
  Stopwatch_type late = Stopwatch();
  Start_spw(late);
  EXPECT_EQ(late.times, nullptr);
  EXPECT_EQ(Shown_After(late, 10), "00:00:00.0");

  Stop_spw(running[3]);
  Start_spw(late);
  EXPECT_EQ(Shown_After(late, 10), "00:00:01.0");
}

// The timer finishes once at 5 tenths. A start while all timers are taken gets none, and the later
// start with 50 tenths adds no second alert and still shows zeros.
TEST_F(Timing, a_finished_timer_started_past_the_limit_does_not_alert_again) {
  Stopwatch_down_type timer = Timer(5);
  Start_sdw(timer);
  ticks.Advance(5);
  Tick_sdw(timer);
  Stop_sdw(timer);
  std::array<Stopwatch_type, 16> running;
  for (Stopwatch_type& stopwatch : running) Start_spw(stopwatch);
  Start_sdw(timer);
  EXPECT_EQ(timer.times, nullptr);
  Tick_sdw(timer);
  for (Stopwatch_type& stopwatch : running) Stop_spw(stopwatch);
  Start_sdw(timer);
  ticks.Advance(50);
  Tick_sdw(timer);
  EXPECT_EQ(Alerts_And_Sounds(), (Log{"play Beep.wav", "alert Stopwatch : Tea"}));
  EXPECT_EQ(seams.frames.sdw_texts.back(), "00:00:00.0");
}

}  // namespace
