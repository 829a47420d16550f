/*
 * Checks that a countdown's snooze target is the press time plus the snooze span, carried through
 * real calendar dates, and that the snooze time left counts down to that target. Snoozed writes a
 * span into a fresh countdown. Then, under a Fixed_Clock set to the press, it starts the snooze
 * and sets its target. The tests read the six target or time-left fields back as Time_Parts, and
 * assigning clock.now moves the time that later calls read.
 */
#include "items/snooze.h"

#include <gtest/gtest.h>

#include "items/time_fields.h"
#include "items/time_left.h"
#include "tests/support/fixed_clock.h"

namespace {

using testing_support::At;
using testing_support::Fixed_Clock;

// One row holds a label for failure messages, the press time, the span in Time_Parts order (years,
// months, days, hours, minutes, seconds) and the expected target.
struct Snooze_Case {
  const char* what;
  platform::Local_Time pressed;
  Time_Parts span;
  platform::Local_Time target;
};

// The clock lives only inside this helper, so both the snooze start and its target see the press
// time.
Countdown_type Snoozed(const platform::Local_Time& pressed, const Time_Parts& span) {
  Fixed_Clock clock(pressed);
  Countdown_type countdown;
  Write_Time(countdown, Snooze_Span_Fields<Countdown_type>, span);
  Start_cdw_Snooze(countdown);
  Set_cdw_Snooze_Target(countdown);
  return countdown;
}

// For example, take 45 days from 20 January: 11 days reach 31 January, 28 more reach 28 February,
// and the last 6 land on 6 March.
TEST(snooze_target, is_the_press_plus_the_span_in_a_real_date) {
  const Snooze_Case cases[] = {
      {"into November", At(2010, 10, 31, 23, 50), {0, 0, 0, 0, 15, 0}, At(2010, 11, 1, 0, 5)},
      {"the day stays", At(2010, 10, 31, 23), {0, 0, 0, 0, 30, 0}, At(2010, 10, 31, 23, 30)},
      {"into December", At(2010, 11, 30, 23, 50), {0, 0, 0, 0, 15, 0}, At(2010, 12, 1, 0, 5)},
      {"every part carries",
       At(2010, 12, 31, 23, 59, 30),
       {0, 0, 0, 0, 0, 45},
       At(2011, 1, 1, 0, 0, 15)},
      {"leap day 2012", At(2012, 2, 28, 23), {0, 0, 0, 1, 0, 0}, At(2012, 2, 29)},
      {"no leap day 2011", At(2011, 2, 28, 23), {0, 0, 0, 1, 0, 0}, At(2011, 3, 1)},
      {"45 days walk through February",
       At(2010, 1, 20, 12),
       {0, 0, 45, 0, 0, 0},
       At(2010, 3, 6, 12)},
      {"a month", At(2010, 12, 15, 8), {0, 1, 0, 0, 0, 0}, At(2011, 1, 15, 8)},
      // Parts beyond their ranges carry as often as they need.
      {"400 days", At(2010, 1, 1), {0, 0, 400, 0, 0, 0}, At(2011, 2, 5)},
      {"30 months", At(2010, 1, 1), {0, 30, 0, 0, 0, 0}, At(2012, 7, 1)},
      {"50 hours", At(2010, 1, 1), {0, 0, 0, 50, 0, 0}, At(2010, 1, 3, 2)},
      {"200 minutes", At(2010, 1, 1), {0, 0, 0, 0, 200, 0}, At(2010, 1, 1, 3, 20)},
      {"4000 seconds", At(2010, 1, 1), {0, 0, 0, 0, 0, 4000}, At(2010, 1, 1, 1, 6, 40)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Read_Time(Snoozed(c.pressed, c.span), Snooze_Target_Fields<Countdown_type>),
              Point_Of(c.target))
        << c.what;
}

// The press at 2010-05-05 23:00 plus 30 hours gives a target of 2010-05-07 05:00, so one second
// before it exactly one second is left.
TEST(snooze_target, an_oversized_span_lasts_its_whole_length) {
  // 30 hours of snooze: one carry would leave hour 29, which the time left
  // reads as having passed long before the 30 hours are over.
  Countdown_type countdown = Snoozed(At(2010, 5, 5, 23), {0, 0, 0, 30, 0, 0});
  Fixed_Clock clock(At(2010, 5, 7, 4, 59, 59));
  Calc_cdw_Snooze_Remaining(countdown);
  EXPECT_EQ(countdown.c_snooze_s2, 1);
  clock.now = At(2010, 5, 7, 5);
  Calc_cdw_Snooze_Remaining(countdown);
  EXPECT_EQ(countdown.c_snooze_s2, 0);
  EXPECT_EQ(countdown.c_snooze_Mins2 + countdown.c_snooze_h2 + countdown.c_snooze_d2, 0);
}

TEST(snooze_remaining, counts_down_to_the_snooze_target) {
  Countdown_type ten_minutes = Snoozed(At(2010, 3, 10, 12), {0, 0, 0, 0, 10, 0});
  Fixed_Clock clock(At(2010, 3, 10, 12));
  Calc_cdw_Snooze_Remaining(ten_minutes);
  EXPECT_EQ(ten_minutes.c_snooze_Mins2, 10);
  clock.now = At(2010, 3, 10, 12, 10, 1);
  Calc_cdw_Snooze_Remaining(ten_minutes);
  EXPECT_EQ(ten_minutes.c_snooze_Mins2, 0);
  EXPECT_EQ(ten_minutes.c_snooze_s2, 0);

  // The day borrow of the hour stage takes March's 31 days.
  Notification_type year;
  // The target is 2011-03-10 12:00, read at 13:00 on 2010-03-10. The hour -1 borrows a day, the
  // day -1 borrows a month and adds 31, and the month -1 borrows a year, leaving 11 months, 30
  // days and 23 hours.
  year.snooze_y = 1;
  clock.now = At(2010, 3, 10, 12);
  Start_nof_Snooze(year);
  Set_nof_Snooze_Target(year);
  clock.now = At(2010, 3, 10, 13);
  Calc_nof_Snooze_Remaining(year);
  EXPECT_EQ(Read_Time(year, Snooze_Left_Fields<Notification_type>),
            (Time_Parts{0, 11, 30, 23, 0, 0}));
}

}  // namespace
