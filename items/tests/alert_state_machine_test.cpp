/*
 * Tests of the clock tick's alert handling for countdowns and notifications. The fixture runs each
 * test in a temporary working directory with a countdown folder, starts from empty item tables,
 * fixes the clock at 2011-03-01 12:00 and records every sound, alert, save and frame call as a
 * line in a log. Tests add items with a target, call Tick, press alert buttons and compare each
 * tick's log and opened alerts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "items/alert_buttons.h"
#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/item_tables.h"
#include "items/schedule.h"
#include "items/time_fields.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recorders.h"
#include "tests/support/temp_folder.h"

namespace {

using recorders::Stand_In_Holder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::At;
using testing_support::Fixed_Clock;

class Schedule : public testing::Test {
 protected:
  // here is declared after folder, so the folder exists before it becomes the working directory;
  // saves then land in its countdown folder.
  Schedule() : here(folder.Path()) {
    std::filesystem::create_directory(folder.Path() / "countdown");
    Make_Item_Tables();
  }
  // Emptying the tables again keeps the items of one test out of the next.
  ~Schedule() override { Make_Item_Tables(); }

  // Targets with the month written 1 to 12. Action 1 shows a message titled with
  // the item's name, which makes the finish action visible in the log.
  template <class Record>
  static Record& Add(Item_Table<Record>& table, int& count, std::string Record::*name_field,
                     const std::string& name, const platform::Local_Time& target) {
    // The item takes slot count, then the count grows, so items sit in the order they were added.
    auto& slot = table[static_cast<size_t>(count++)];
    slot = std::make_unique<Record>();
    (*slot).*name_field = name;
    Write_Time(*slot, Target_Fields<Record>, Point_Of(target));
    slot->action = 1;
    return *slot;
  }
  Countdown_type& Countdown(const std::string& name, const platform::Local_Time& target) {
    return Add(Countdowns, Countdown_Count, &Countdown_type::names, name, target);
  }
  Notification_type& Notification(const std::string& name, const platform::Local_Time& target) {
    return Add(Notifications, Notification_Count, &Notification_type::name, name, target);
  }
  std::vector<std::string> Tick() {
    // Clearing both records first makes each Tick return only what that tick did.
    seams.log.clear();
    seams.alerts.opened.clear();
    Run_Clock_Tick();
    return seams.log;
  }
  const std::vector<Alert_Request>& Alerts() const { return seams.alerts.opened; }

  Fixed_Clock clock{At(2011, 3, 1, 12)};
  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here;
  recorders::All seams;
};

// The hidden countdown opens nothing; the countdown without a snooze span gets the single-button
// kind, while the notification, which has a snooze span, gets Finished_Message with the Finish or
// Snooze text.
TEST_F(Schedule, a_target_passed_before_start_up_finishes_on_the_first_tick) {
  Countdown("Party", At(2011, 2, 1));
  Countdown("Hidden", At(2011, 2, 1)).hide = 1;
  Notification("Call", At(2011, 2, 1)).snooze_mins = 5;

  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Countdown Finished : Party",
                                  "play Beep.wav", "alert Notification Finished : Call"));
  const Alert_Request& countdown = Alerts()[0];
  EXPECT_EQ(countdown.kind, Alert_Kind::Finished_Message_Single);
  EXPECT_EQ(countdown.text, "Countdown complete.");
  EXPECT_EQ(countdown.style, Countdown_Alert_Style);
  EXPECT_EQ(countdown.which_homestar, OWNER_COUNTDOWN);
  EXPECT_EQ(countdown.which_number, 0);
  const Alert_Request& notification = Alerts()[1];
  EXPECT_EQ(notification.kind, Alert_Kind::Finished_Message);
  EXPECT_EQ(notification.text, "Notification complete. Finish or Snooze?");
  EXPECT_EQ(notification.style, Notification_Alert_Style);
  EXPECT_EQ(notification.which_homestar, OWNER_NOTIFICATION);

  EXPECT_THAT(Tick(), IsEmpty()) << "the finish alert opens once";
}

// Party's lead of one day before 2011-03-02 12:00 and Call's lead of one second before 12:00:01
// both fall at 12:00, one second after the first tick.
TEST_F(Schedule, the_reminder_opens_at_exactly_its_lead_and_never_with_the_finish) {
  Countdown_type& party = Countdown("Party", At(2011, 3, 2, 12));
  party.remind_d = 1;
  Notification_type& call = Notification("Call", At(2011, 3, 1, 12, 0, 1));
  call.remind_s = 1;
  Notification_type& never = Notification("Never", At(2011, 3, 1, 12, 0, 1));
  never.remind_s = 1;  // a lead that would remind, but the reminder is off
  never.remind = REMIND_OFF;

  clock.now = At(2011, 3, 1, 11, 59, 59);
  EXPECT_THAT(Tick(), IsEmpty()) << "a day and a second before";
  clock.now = At(2011, 3, 1, 12);
  EXPECT_THAT(Tick(), ElementsAre("alert Reminder : Party", "alert Reminder : Call"));
  EXPECT_EQ(Alerts()[0].text, "Party will finish on: 2011 / 3 / 2 at 12 : 0 : 0");
  EXPECT_EQ(Alerts()[0].style, Alert_Style_Caption_Only);
  EXPECT_EQ(Alerts()[1].style, Alert_Style_Caption_Only);
  EXPECT_EQ(party.remind, STATE_SHOWN);
  EXPECT_EQ(call.remind, STATE_DONE);
  EXPECT_EQ(never.remind, REMIND_OFF);
  EXPECT_THAT(Tick(), IsEmpty()) << "shown once";

  clock.now = At(2011, 3, 1, 12, 0, 1);
  // Never still finishes: turning its reminder off does not stop the finish.
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Notification Finished : Call",
                                  "play Beep.wav", "alert Notification Finished : Never"));
}

// Both the finish and a two-hour reminder are due, and only the finish alert opens.
TEST_F(Schedule, a_target_reached_with_a_reminder_due_opens_only_the_finish) {
  Countdown("Late", At(2011, 2, 1)).remind_h = 2;
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Countdown Finished : Late"));
}

TEST_F(Schedule, a_snooze_ends_its_span_after_each_press) {
  Countdown_type& party = Countdown("Party", At(2011, 3, 1, 12));
  party.snooze_mins = 10;
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Countdown Finished : Party"));
  EXPECT_EQ(Alerts()[0].kind, Alert_Kind::Finished_Message);

  // Snooze pressed at 12:03 with a 10-minute span sets the target to 12:13, so 12:12:59 stays
  // quiet.
  clock.now = At(2011, 3, 1, 12, 3);
  Press_Snooze_At_Finish(OWNER_COUNTDOWN, 0);
  EXPECT_EQ(party.done, STATE_SNOOZING);
  clock.now = At(2011, 3, 1, 12, 12, 59);
  EXPECT_THAT(Tick(), IsEmpty());
  clock.now = At(2011, 3, 1, 12, 13);
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Snooze : Party"));
  EXPECT_EQ(Alerts()[0].kind, Alert_Kind::Snooze_Message);
  EXPECT_EQ(Alerts()[0].text, "Snooze complete. Finish or Snooze again?");
  EXPECT_THAT(Tick(), IsEmpty()) << "the snooze-end alert waits for its buttons";

  clock.now = At(2011, 3, 1, 12, 20);
  // Snoozing again at 12:20 counts the span from the press, so it ends at 12:30.
  Press_Snooze_Again(OWNER_COUNTDOWN, 0);
  clock.now = At(2011, 3, 1, 12, 29, 59);
  EXPECT_THAT(Tick(), IsEmpty());
  clock.now = At(2011, 3, 1, 12, 30);
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Snooze : Party"));

  Press_Finish(OWNER_COUNTDOWN, 0);
  // After Finish, the next tick saves the countdown before its finish action, whose message is
  // titled with the bare name.
  EXPECT_THAT(Tick(), ElementsAre("write countdown/0.cdw", "play Beep.wav", "alert Party"));
}

// The target 2011-02-26 07:00:09 is three days behind the clock; a one-day repeat lands on the
// first step past now, 2011-03-02 07:00:09.
TEST_F(Schedule, a_daily_countdown_finished_three_days_late_repeats_after_now) {
  Countdown_type& daily = Countdown("Daily", At(2011, 2, 26, 7, 0, 9));
  daily.the_window = Stand_In_Holder<Main_Window_Style>();
  daily.repeat_d = 1;
  daily.remind = STATE_SHOWN;
  daily.remind_h = 1;
  Tick();
  Press_Finish(OWNER_COUNTDOWN, 0);

  EXPECT_THAT(Tick(), ElementsAre("text Daily", "play Beep.wav", "alert Repeat : Daily",
                                  "play Beep.wav", "alert Daily", "window Daily"));
  // The repeat text writes the month as a name, where the reminder text writes it as a number.
  EXPECT_EQ(Alerts()[0].text, "Daily will repeat on: 2011 / Mar / 2 at 7 : 0 : 9");
  EXPECT_EQ(Alerts()[0].style, Countdown_Alert_Style);
  EXPECT_EQ(daily.done, STATE_RUNNING);
  EXPECT_EQ(daily.snooze, SNOOZE_ARMED);
  EXPECT_EQ(daily.remind, REMIND_ARMED);
  EXPECT_EQ(daily.hide, 0);
  // From 12:00 to 07:00:09 the next day is 19 hours and 9 seconds, so cd is 0 and ch is 19.
  EXPECT_EQ(daily.cd, 0);
  EXPECT_EQ(daily.ch, 19);
}

TEST_F(Schedule, repeat_off_ends_a_countdown_but_not_a_notification) {
  Countdown_type& countdown = Countdown("Once", At(2011, 2, 1));
  countdown.repeat_d = 1;
  countdown.preformrepeat = REPEAT_OFF;
  Notification_type& notification = Notification("Weekly", At(2011, 2, 1));
  notification.repeat_d = 7;
  notification.preformrepeat = REPEAT_OFF;
  notification.remind = STATE_DONE;
  Tick();
  Press_Finish(OWNER_COUNTDOWN, 0);
  Press_Finish(OWNER_NOTIFICATION, 0);

  // The countdown ends and is saved; the notification still repeats, moved one seven-day span from
  // the 1st to the 8th.
  EXPECT_THAT(Tick(),
              ElementsAre("write countdown/0.cdw", "play Beep.wav", "alert Once", "play Beep.wav",
                          "alert Repeat : Weekly", "play Beep.wav", "alert Weekly"));
  EXPECT_EQ(countdown.hide, 1);
  EXPECT_EQ(notification.d, 8);
  EXPECT_EQ(notification.snooze, SNOOZE_CLEARED);
  EXPECT_EQ(notification.remind, REMIND_ARMED);
  EXPECT_EQ(Alerts()[1].style, Notification_Alert_Style);
  EXPECT_THAT(Tick(), IsEmpty()) << "the ended countdown is hidden for good";
}

// Finishing a notification with no repeat rests it: done, snooze cleared, and no alert even a day
// later.
TEST_F(Schedule, a_notification_without_repeat_rests_after_its_finish) {
  Notification_type& call = Notification("Call", At(2011, 2, 1));
  call.snooze_mins = 5;
  Tick();
  Press_Finish(OWNER_NOTIFICATION, 0);
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Call"));
  EXPECT_EQ(call.done, STATE_DONE);
  EXPECT_EQ(call.snooze, SNOOZE_CLEARED);
  clock.now = At(2011, 3, 2);
  EXPECT_THAT(Tick(), IsEmpty());
}

// A negative repeat span cannot move the target forward, so the countdown ends, hidden and saved.
TEST_F(Schedule, a_repeat_span_that_cannot_move_forward_ends_the_item) {
  Countdown_type& backwards = Countdown("Backwards", At(2011, 2, 1));
  backwards.repeat_d = -1;
  Tick();
  Press_Finish(OWNER_COUNTDOWN, 0);
  EXPECT_THAT(Tick(), ElementsAre("write countdown/0.cdw", "play Beep.wav", "alert Backwards"));
  EXPECT_EQ(backwards.hide, 1);
  EXPECT_EQ(backwards.d, 1) << "the target stays where it was";
}

// Though added out of order, countdowns alert before notifications, each kind in table order,
// because the tick steps all countdowns first.
TEST_F(Schedule, items_finishing_together_alert_in_table_order_countdowns_first) {
  Notification("N0", At(2011, 2, 1));
  Countdown("C0", At(2011, 2, 1));
  Notification("N1", At(2011, 2, 1));
  Countdown("C1", At(2011, 2, 1));
  EXPECT_THAT(Tick(), ElementsAre("play Beep.wav", "alert Countdown Finished : C0", "play Beep.wav",
                                  "alert Countdown Finished : C1", "play Beep.wav",
                                  "alert Notification Finished : N0", "play Beep.wav",
                                  "alert Notification Finished : N1"));
}

// Hiding the countdown after its alert opened leaves only the frame update in the log: no save and
// no finish action.
TEST_F(Schedule, a_countdown_hidden_while_its_alert_is_open_gets_no_finish_action) {
  Countdown_type& party = Countdown("Party", At(2011, 2, 1));
  party.the_window = Stand_In_Holder<Main_Window_Style>();
  Tick();
  party.hide = 1;
  Press_Finish(OWNER_COUNTDOWN, 0);
  EXPECT_THAT(Tick(), ElementsAre("window Party"));
}

// An index past the count, an empty notification table, an unknown owner and a negative index each
// leave the countdown untouched.
TEST_F(Schedule, buttons_naming_no_item_change_nothing) {
  Countdown_type& party = Countdown("Party", At(2011, 2, 1));
  Press_Finish(OWNER_COUNTDOWN, 1);
  Press_Finish(OWNER_NOTIFICATION, 0);
  Press_Snooze_At_Finish(3, 0);
  Press_Snooze_Again(OWNER_COUNTDOWN, -1);
  EXPECT_EQ(party.done, STATE_RUNNING);
  EXPECT_EQ(party.snooze, 0);
}

}  // namespace
