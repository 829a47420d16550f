/*
 * Tests Advance_By, which adds a year-to-second span to a target and carries every part back into
 * calendar ranges, and Repeat_Past, which moves a target forward by whole spans to the first time
 * after now. A span that does not move forward makes Repeat_Past return false and leave the target
 * untouched. Catch-up results are checked against a reference that steps one span at a time, over
 * fixed and seeded random spans and starts.
 */
#include "items/repeat_advance.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/fixed_clock.h"

namespace {

using testing_support::At;

// Months are 1-based here but 0-based in Time_Parts: Point(2010, 1, 31) stores month 0.
Time_Parts Point(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return {year, month - 1, day, hour, minute, second};
}

struct Advance_Case {
  const char* what;
  Time_Parts target;
  Time_Parts span;
  Time_Parts expected;
};

TEST(repeat_advance, moves_by_the_span_once) {
  // A month step keeps the day only when it exists, so 31 January gives 28 February. The following
  // step starts from that result, giving 28 March, not 31. The raw {2010, 12, ...} case is month
  // index 12, one past December, so it is carried to January 2011 before the month is added.
  const Advance_Case cases[] = {
      {"a month from 31 January", Point(2010, 1, 31, 9), {0, 1, 0, 0, 0, 0}, Point(2010, 2, 28, 9)},
      {"and a month after that", Point(2010, 2, 28, 9), {0, 1, 0, 0, 0, 0}, Point(2010, 3, 28, 9)},
      {"a year from the leap day", Point(2012, 2, 29), {1, 0, 0, 0, 0, 0}, Point(2013, 2, 28)},
      {"time carries into the next day",
       Point(2010, 5, 1, 23, 30, 45),
       {0, 0, 0, 0, 45, 30},
       Point(2010, 5, 2, 0, 16, 15)},
      {"over the new year", Point(2010, 12, 31, 23), {0, 0, 1, 1, 0, 0}, Point(2011, 1, 2, 0)},
      {"days carry through month ends",
       Point(2010, 1, 20, 12),
       {0, 0, 45, 0, 0, 0},
       Point(2010, 3, 6, 12)},
      {"a negative day", Point(2010, 3, 1), {0, 0, -1, 0, 0, 0}, Point(2010, 2, 28)},
      {"year one", Point(1, 1, 15), {0, 1, 0, 0, 0, 0}, Point(1, 2, 15)},
      {"a far year", Point(5000000, 1, 31), {0, 1, 0, 0, 0, 0}, Point(5000000, 2, 29)},
      // A target that is no calendar date is carried into one first.
      {"day 31 of April", Point(2010, 4, 31, 10), {0, 0, 1, 0, 0, 0}, Point(2010, 5, 2, 10)},
      {"month 12", {2010, 12, 15, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, Point(2011, 2, 15)},
      {"hour 24", Point(2010, 1, 10, 24), {0, 0, 0, 1, 0, 0}, Point(2010, 1, 11, 1)},
      {"negative parts",
       Point(2010, 1, 1, -1, -1, -1),
       {0, 0, 1, 0, 0, 0},
       Point(2010, 1, 1, 22, 58, 59)},
      // A span beyond its ranges still gives a real time.
      {"200 seconds", Point(2010, 1, 1, 10), {0, 0, 0, 0, 0, 200}, Point(2010, 1, 1, 10, 3, 20)},
      {"50 hours", Point(2010, 1, 1, 10), {0, 0, 0, 50, 0, 0}, Point(2010, 1, 3, 12)},
  };
  for (const auto& c : cases) EXPECT_EQ(Advance_By(c.target, c.span), c.expected) << c.what;
}

TEST(repeat_advance, passes_a_daily_target_to_the_first_one_after_now) {
  Time_Parts target = Point(2011, 3, 2, 7, 0, 9);
  // The target is at 07:00:09 on 2 March and now is 4 March at noon. The daily repeats on the 3rd
  // and 4th are not after now, so the target lands on the 5th.
  ASSERT_TRUE(Repeat_Past(target, {0, 0, 1, 0, 0, 0}, At(2011, 3, 4, 12)));
  EXPECT_EQ(target, Point(2011, 3, 5, 7, 0, 9));

  // A repeat that falls on now is passed too: the first target after the present second.
  target = Point(2011, 3, 2, 7, 0, 9);
  ASSERT_TRUE(Repeat_Past(target, {0, 0, 1, 0, 0, 0}, At(2011, 3, 4, 7, 0, 9)));
  EXPECT_EQ(target, Point(2011, 3, 5, 7, 0, 9));
}

TEST(repeat_advance, catching_up_lands_where_one_step_at_a_time_does) {
  const platform::Local_Time now = At(2011, 6, 15, 13, 20, 7);
  const Time_Parts spans[] = {{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 45, 30}, {0, 0, 1, 1, 0, 0},
                              {0, 0, 7, 0, 0, 0}, {0, 0, 0, 0, 0, 250}, {0, 1, 0, 0, 0, 0},
                              {0, 1, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0},   {0, 2, 0, 5, 30, 0},
                              {0, 1, -1, 0, 0, 0}};
  const Time_Parts starts[] = {Point(2011, 6, 15, 13, 20, 7), Point(2011, 6, 14, 23, 59, 59),
                               Point(2011, 1, 31, 12), Point(2008, 2, 29, 6, 15, 0)};
  // Both now and each stepped target go through Calendar_Seconds, so the comparison below is on
  // one scale.
  const long long present = Calendar_Seconds(Point_Of(now));
  for (const auto& span : spans) {
    for (const auto& start : starts) {
      Time_Parts expected = start;
      // The reference is slow for small spans far behind; those pairs are left out.
      bool reached = false;
      for (int steps = 0; steps < 60000 && !reached; ++steps) {
        expected = Advance_By(expected, span);
        // Strictly greater: a target equal to now is not yet past, matching Repeat_Past.
        reached = Calendar_Seconds(expected) > present;
      }
      if (!reached) continue;
      Time_Parts caught_up = start;
      ASSERT_TRUE(Repeat_Past(caught_up, span, now));
      EXPECT_EQ(caught_up, expected)
          << span.d << " days " << span.m << " months " << span.s << " s";
    }
  }
}

TEST(repeat_advance, a_one_second_repeat_ten_years_behind_catches_up_at_once) {
  Time_Parts target = Point(2001, 6, 15, 13, 20, 7);
  ASSERT_TRUE(Repeat_Past(target, {0, 0, 0, 0, 0, 1}, At(2011, 6, 15, 13, 20, 7)));
  // The repeat falling exactly on now is passed, so the target lands one second later.
  EXPECT_EQ(target, Point(2011, 6, 15, 13, 20, 8));
}

TEST(repeat_advance, a_monthly_repeat_from_a_far_year_lands_on_its_day_after_now) {
  Time_Parts target = Point(-100000, 1, 15, 8);
  ASSERT_TRUE(Repeat_Past(target, {0, 1, 0, 0, 0, 0}, At(2011, 6, 20)));
  // Each monthly step keeps day 15 at 08:00. 15 June is before 20 June, so the target lands on 15
  // July.
  EXPECT_EQ(target, Point(2011, 7, 15, 8));
}

// The first target after now, reached one span at a time.
Time_Parts Stepped_Past(Time_Parts target, const Time_Parts& span,
                        const platform::Local_Time& now) {
  const long long present = Calendar_Seconds(Point_Of(now));
  // The do-while always takes at least one step, even when the target is already after now.
  do target = Advance_By(target, span);
  while (Calendar_Seconds(target) <= present);
  return target;
}

TEST(repeat_advance, a_far_past_target_lands_where_one_step_at_a_time_does) {
  const platform::Local_Time now = At(2024, 6, 15);
  Time_Parts target = Point(1500, 1, 1);
  ASSERT_TRUE(Repeat_Past(target, {0, 7, 0, 0, 0, 0}, now));
  // Steps of 7 months from January 1500: 899 steps (6293 months) give 1 June 2024, which is before
  // now. 900 steps (6300 months) give 1 January 2025.
  EXPECT_EQ(target, Point(2025, 1, 1));

  // A fixed seed makes the random cases the same on every run.
  std::mt19937 random(20240615);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  for (int i = 0; i < 300; ++i) {
    // Half the spans are whole months or years, whose steps repeat after whole cycles
    // and so are caught up from further back.
    const bool months_only = i % 2 == 0;
    const Time_Parts span{pick(0, 2),
                          pick(0, 11),
                          months_only ? 0 : pick(0, 40),
                          months_only ? 0 : pick(0, 23),
                          months_only ? 0 : pick(0, 59),
                          months_only ? 0 : pick(0, 59)};
    // Spans with no year or month part are skipped, and so is the all-zero span. Every kept span
    // then moves at least a month per step, which bounds the reference walk from year -2000.
    if (span.y == 0 && span.m == 0) continue;
    // The day may run to 31 in any month, so starts that are no calendar date are covered too.
    const Time_Parts start = Point(pick(months_only ? -2000 : 1000, 2024), pick(1, 12), pick(1, 31),
                                   pick(0, 23), pick(0, 59), pick(0, 59));
    Time_Parts caught_up = start;
    ASSERT_TRUE(Repeat_Past(caught_up, span, now));
    EXPECT_EQ(caught_up, Stepped_Past(start, span, now))
        << "span " << span.y << "y " << span.m << "m " << span.d << "d " << span.h << ":"
        << span.mins << ":" << span.s << " from " << start.y << "-" << start.m + 1 << "-"
        << start.d;
  }
}

TEST(repeat_advance, a_span_that_does_not_move_forward_is_refused) {
  // Each span adds up to zero or less. For example, 31 January plus a month is 28 February, and
  // minus 31 days that is 28 January, behind the start.
  const Time_Parts spans[] = {{0, 0, -1, 0, 0, 0},
                              {0, 0, 1, -24, 0, 0},
                              {0, 0, 0, 0, -1, 60},
                              {-1, 12, 0, 0, 0, 0},
                              {0, 1, -31, 0, 0, 0}};
  for (const auto& span : spans) {
    Time_Parts target = Point(2010, 1, 31, 9);
    EXPECT_FALSE(Repeat_Past(target, span, At(2011, 1, 1)));
    EXPECT_EQ(target, Point(2010, 1, 31, 9)) << "untouched";
  }
}

}  // namespace
