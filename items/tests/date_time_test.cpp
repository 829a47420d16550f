/*
 * Tests the calendar arithmetic that turns a target or start moment, plus the clock's local time,
 * into years, months, days, hours, minutes and seconds. Time_Left counts down to a target and
 * Time_Elapsed counts up from a start. Both are checked against hand-traced cases and against
 * independent references: a plain seconds count and a std::chrono walk over the calendar. Further
 * tests check that a countdown calculation reads the installed clock only once, that each
 * time-field group of a notification record owns its six fields, and that date texts for day
 * numbers are read in English under any locale.
 */
#include "items/date_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "items/time_fields.h"
#include "items/time_left.h"
#include "tests/support/fixed_clock.h"

namespace {

using testing_support::At;
using testing_support::Fixed_Clock;

// Targets and starts written with the month 1 to 12, as people read them.
Time_Parts Point(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // Time_Parts keeps months zero-based, so Point(2010, 3, 1) stores m = 2, while At takes the
  // clock's months 1 to 12; the "month 12" case below writes its parts directly to get a
  // zero-based 12.
  return {year, month - 1, day, hour, minute, second};
}

// One table row: now is the clock reading, point is the target for Time_Left or the start for
// Time_Elapsed, and what labels a failing row.
struct Span_Case {
  const char* what;
  platform::Local_Time now;
  Time_Parts point;
  Time_Parts expected;
};

TEST(time_left, borrows_part_by_part_as_the_display_shows_it) {
  // Time_Left subtracts now from the target part by part, borrowing from the next larger part; a
  // borrowed day is worth the length of now's month. Trace for 15 Mar 12:00 to 15 Apr 11:00: hours
  // 11 - 12 = -1 becomes 23; days 15 - 15 - 1 = -1 plus March's 31 gives 30; months 4 - 3 - 1 = 0.
  // A target at or before now gives all zeros.
  const Span_Case cases[] = {
      {"february 2010 has 28 days",
       At(2010, 2, 15, 10),
       Point(2010, 3, 1, 10),
       {0, 0, 14, 0, 0, 0}},
      {"february 2012 has 29 days",
       At(2012, 2, 15, 10),
       Point(2012, 3, 1, 10),
       {0, 0, 15, 0, 0, 0}},
      {"the borrowed month is now's month",
       At(2010, 3, 15, 12),
       Point(2010, 4, 15, 11),
       {0, 0, 30, 23, 0, 0}},
      {"one second over the new year",
       At(2010, 12, 31, 23, 59, 59),
       Point(2011, 1, 1),
       {0, 0, 0, 0, 0, 1}},
      {"years and months",
       At(2010, 5, 20, 8, 30),
       Point(2012, 7, 21, 9, 45, 5),
       {2, 2, 1, 1, 15, 5}},
      {"target is now", At(2010, 6, 1, 12), Point(2010, 6, 1, 12), {}},
      {"target one second ago", At(2010, 6, 1, 12, 0, 1), Point(2010, 6, 1, 12), {}},
      {"target years ago", At(2010, 6, 1), Point(2001, 9, 9), {}},
      // Parts that are no calendar date still count down as plain numbers.
      {"day 31 of April", At(2010, 4, 30, 12), Point(2010, 4, 31), {0, 0, 0, 12, 0, 0}},
      {"hour 24", At(2010, 1, 10, 23), Point(2010, 1, 10, 24), {0, 0, 0, 1, 0, 0}},
      {"negative minutes", At(2010, 1, 10, 11), Point(2010, 1, 10, 12, -30), {0, 0, 0, 0, 30, 0}},
      {"month 12 is after December", At(2010, 12, 20), {2010, 12, 20, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Time_Left(c.point, c.now), c.expected) << c.what;
}

TEST(time_left, is_zero_exactly_when_a_valid_target_is_reached) {
  // Against a reference that counts seconds: every target in a window around
  // awkward moments (month ends, leap day, new year).
  const platform::Local_Time moments[] = {At(2012, 2, 29, 23, 59, 58), At(2010, 12, 31, 23, 59, 59),
                                          At(2011, 3, 1, 0, 0, 0), At(2010, 4, 30, 12, 0, 0)};
  for (const auto& now : moments) {
    // The reference counts plain seconds, so it cannot share a borrowing error with Time_Left.
    const long long present = Calendar_Seconds(Point_Of(now));
    // Steps of 997 seconds across plus and minus 200000 give 402 targets per moment; offset 0
    // itself is not among them.
    for (long long offset = -200000; offset <= 200000; offset += 997) {
      const Time_Parts target = From_Calendar_Seconds(present + offset);
      // A past target must count as zero, and a future one must leave some part above zero.
      EXPECT_EQ(Is_Zero(Time_Left(target, now)), offset <= 0) << offset;
    }
  }
}

TEST(time_elapsed, reads_as_whole_months_and_days_since_the_start) {
  // Time_Elapsed counts whole months, then days, then the rest. From 31 January to 2 March 2010
  // the month ends on 28 February, which leaves 2 days. A start after now is not clamped: a start
  // one day ahead borrows down to -1 year, 11 months and 30 days.
  const Span_Case cases[] = {
      {"plain", At(2010, 3, 15, 12, 30, 15), Point(2010, 1, 1), {0, 2, 14, 12, 30, 15}},
      {"over february 2010", At(2010, 3, 10), Point(2010, 1, 20), {0, 1, 18, 0, 0, 0}},
      {"over february 2012", At(2012, 3, 10), Point(2012, 1, 20), {0, 1, 19, 0, 0, 0}},
      {"over the new year", At(2011, 1, 10), Point(2010, 12, 20), {0, 0, 21, 0, 0, 0}},
      {"31 May to 1 July", At(2010, 7, 1, 9), Point(2010, 5, 31, 9), {0, 1, 1, 0, 0, 0}},
      {"31 January to 2 March", At(2010, 3, 2), Point(2010, 1, 31), {0, 1, 2, 0, 0, 0}},
      {"31 January to 2 March 2012", At(2012, 3, 2), Point(2012, 1, 31), {0, 1, 2, 0, 0, 0}},
      {"borrowing down from seconds",
       At(2010, 6, 1, 0, 0, 0),
       Point(2009, 6, 1, 0, 0, 1),
       {0, 11, 30, 23, 59, 59}},
      {"a start in the future", At(2010, 6, 1), Point(2012, 6, 1), {-2, 0, 0, 0, 0, 0}},
      {"a start a day ahead", At(2010, 6, 1, 12), Point(2010, 6, 2, 12), {-1, 11, 30, 0, 0, 0}},
      // A start that is no calendar date counts from the date it carries into.
      {"day 31 of April", At(2010, 5, 3), Point(2010, 4, 31), {0, 0, 2, 0, 0, 0}},
      {"hour 24", At(2010, 1, 11, 1), Point(2010, 1, 10, 24), {0, 0, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Time_Elapsed(c.point, c.now), c.expected) << c.what;
}

// Elapsed time by walking the calendar: whole months while they do not pass now
// (the day held to the month's last day), then whole days, then what is left.
Time_Parts Walked_Elapsed(const Time_Parts& start, const platform::Local_Time& now) {
  using namespace std::chrono;
  // Chrono months run from 1 to 12, hence start.m + 1; now's month below is already 1-based.
  const year_month first{year{start.y}, month{static_cast<unsigned>(start.m + 1)}};
  const seconds time_of_day = hours{start.h} + minutes{start.mins} + seconds{start.s};
  const sys_seconds present = sys_days{year{now.year} / now.month / now.day} + hours{now.hour} +
                              minutes{now.minute} + seconds{now.second};
  auto months_on = [&](int count) {
    const year_month reached = first + months{count};
    // The day is held to the month's length, so 31 January plus one month lands on 28 February
    // 2010 or 29 February 2012.
    const day last = year_month_day_last{reached.year(), month_day_last{reached.month()}}.day();
    return sys_days{reached / std::min(day{static_cast<unsigned>(start.d)}, last)} + time_of_day;
  };
  // A start after now leaves 0 months and a negative rest, so the caller skips such starts.
  int whole_months = 0;
  while (months_on(whole_months + 1) <= present) ++whole_months;
  sys_seconds at = months_on(whole_months);
  int whole_days = 0;
  for (; at + days{1} <= present; at += days{1}) ++whole_days;
  // After the whole days, fewer than 86400 seconds are left, which split into hours, minutes and
  // seconds.
  const auto left = (present - at).count();
  return {whole_months / 12,
          whole_months % 12,
          whole_days,
          static_cast<int>(left / 3600),
          static_cast<int>(left / 60 % 60),
          static_cast<int>(left % 60)};
}

TEST(time_elapsed, matches_a_calendar_walk_from_late_days_to_every_month_end) {
  // Every day from the 28th to the month end, in each month of 2011 and 2012, at 14:30:20: these
  // are the starts whose day gets clamped in shorter months.
  std::vector<Time_Parts> starts;
  for (int year : {2011, 2012})
    for (int month = 0; month < 12; ++month)
      for (int day = 28; day <= Month_Length(year, month); ++day)
        starts.push_back({year, month, day, 14, 30, 20});
  // For each month of 2012 and 2013, the nows are the day before the month end, the month end and
  // the next month's first day, each at one second before, at and after the starts' time of day.
  std::vector<platform::Local_Time> nows;
  for (int year : {2012, 2013})
    for (int month = 1; month <= 12; ++month)
      for (int second : {19, 20, 21}) {  // before, at and after the starts' time of day
        // Month_Length takes the zero-based month, hence month - 1.
        const int last = Month_Length(year, month - 1);
        nows.push_back(At(year, month, last - 1, 14, 30, second));
        nows.push_back(At(year, month, last, 14, 30, second));
        nows.push_back(month == 12 ? At(year + 1, 1, 1, 14, 30, second)
                                   : At(year, month + 1, 1, 14, 30, second));
      }
  for (const auto& start : starts)
    for (const auto& now : nows) {
      // The walk only counts forward, so starts after now are left out.
      if (Calendar_Seconds(start) > Calendar_Seconds(Point_Of(now))) continue;
      const Time_Parts elapsed = Time_Elapsed(start, now);
      const Time_Parts walked = Walked_Elapsed(start, now);
      EXPECT_EQ(elapsed, walked) << start.y << "-" << start.m + 1 << "-" << start.d << " to "
                                 << now.year << "-" << now.month << "-" << now.day << " "
                                 << now.second << ": " << elapsed.m << " months " << elapsed.d
                                 << " days against " << walked.m << " months " << walked.d;
    }
}

// The countdown's target is only 6 seconds after the first reading, so a second reading would
// change the result and the count of readings.
TEST(time_left, each_calculation_reads_the_clock_once) {
  // A clock that moves on by a second at every reading, from just before midnight
  // of the new year: reading it per part would mix two years.
  class Ticking_Clock final : public platform::Clock {
   public:
    platform::Local_Time Now() const override {
      const long long base = Calendar_Seconds(Point_Of(At(2010, 12, 31, 23, 59, 59)));
      const Time_Parts t = From_Calendar_Seconds(base + readings++);
      // From_Calendar_Seconds gives a zero-based month, while Local_Time takes the 1-based one.
      return {t.y, t.m + 1, t.d, t.h, t.mins, t.s};
    }
    // Mutable because Now is const and still has to count its calls.
    mutable int readings = 0;
  } clock;
  // Only year, day and second are set; with a single reading at 23:59:59 on 31 December, the
  // remaining time comes out as 6 seconds.
  Countdown_type countdown;
  countdown.y = 2011;
  countdown.s = 5;
  countdown.d = 1;
  {
    // The ticking clock replaces the seam only inside this block.
    platform::Scoped_Install ticking(platform::Clock_Seam(), clock);
    Calc_cdw_Remaining(countdown);
  }
  EXPECT_EQ(clock.readings, 1);
  // Calc_cdw_Remaining stores its result in the countdown's time-left group, and Read_Time reads
  // it back from there.
  EXPECT_EQ(Read_Time(countdown, Time_Left_Fields<Countdown_type>), (Time_Parts{0, 0, 0, 0, 0, 6}));
}

TEST(time_fields, each_group_of_a_record_holds_six_fields_of_its_own) {
  const std::array<Time_Fields<Notification_type>, 8> groups = {
      Target_Fields<Notification_type>,        Time_Left_Fields<Notification_type>,
      Repeat_Span_Fields<Notification_type>,   Remind_Lead_Fields<Notification_type>,
      Snooze_Span_Fields<Notification_type>,   Snooze_Start_Fields<Notification_type>,
      Snooze_Target_Fields<Notification_type>, Snooze_Left_Fields<Notification_type>};
  Notification_type item;
  for (int g = 0; g < 8; ++g) {
    // b = 10 * g gives each group values no other group uses (group 3 writes 31 to 36), so two
    // groups sharing a field would show up when the earlier group is read back.
    const int b = 10 * g;
    Write_Time(item, groups[static_cast<size_t>(g)], {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6});
  }
  for (int g = 0; g < 8; ++g) {
    const int b = 10 * g;
    EXPECT_EQ(Read_Time(item, groups[static_cast<size_t>(g)]),
              (Time_Parts{b + 1, b + 2, b + 3, b + 4, b + 5, b + 6}))
        << g;
  }
  // The parts go to the fields of their names.
  EXPECT_EQ(item.mins, 5);
  // cMins holds the minutes of the second group: 10 + 5.
  EXPECT_EQ(item.cMins, 15);
  // snooze_temp_s holds the seconds of the sixth group (snooze start): 50 + 6.
  EXPECT_EQ(item.snooze_temp_s, 56);
  // c_snooze_Mins2 holds the minutes of the eighth group: 70 + 5.
  EXPECT_EQ(item.c_snooze_Mins2, 75);
}

TEST(day_number, counts_days_from_1900) {
  // Day 0 of January 1900 is number 0, so 1 January 1900 is 1; 1900 is no leap year, so 31
  // December gives 365. Month names are matched in any case.
  EXPECT_EQ(Day_Number("00 Jan 1900"), 0);
  EXPECT_EQ(Day_Number("01 Jan 1900"), 1);
  EXPECT_EQ(Day_Number("31 DEC 1900"), 365);
  EXPECT_EQ(Day_Number("01 Jan 1901"), 366);
  EXPECT_EQ(Day_Number("01 Xyz 1901"), 366) << "an unknown month counts as January";
  // 2000 is a leap year and 2100 is not, so those years span 366 and 365 days.
  EXPECT_EQ(Days_Between("00 Jan 2000", "31 DEC 2000", 1), 366);
  EXPECT_EQ(Days_Between("00 Jan 2100", "31 DEC 2100", 1), 365);
  // With a third argument of 0 the difference keeps its sign, second date minus first; with 1 it
  // is the absolute value.
  EXPECT_EQ(Days_Between("01 Jan 1901", "00 Jan 1900", 0), -366);
  EXPECT_EQ(Days_Between("01 Jan 1901", "00 Jan 1900", 1), 366);
}

TEST(day_number, today_is_named_in_english_whatever_the_locale) {
  Fixed_Clock clock(At(2010, 3, 15, 9));
  EXPECT_EQ(Date_Text(clock.now), "15 Mar 2010");
  // If neither locale exists, the locale is left unchanged, so skipping here needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no German or French locale is installed";
  // An empty text stands for today as the fixed clock gives it, and must still match the English
  // month name under a foreign locale.
  EXPECT_EQ(Day_Number(""), Day_Number("15 Mar 2010"));
  EXPECT_EQ(Now_Month(), 3);
  // Restores the C locale so later tests do not run under German or French.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
