/*
 * Runs one tick of alert checks for a single record. Step_Alerts first works out whether the time
 * left is zero and whether a snooze span is set. It then runs the reminder, snooze-end, finish and
 * acknowledgement checks in that order. Kind<Record> supplies each type's owner code, style, texts
 * and helpers, so the same templates serve countdowns and notifications. State lives in the
 * record's done, snooze and remind fields, which the alert buttons also write; each check moves
 * its field past the state it tests, so an alert opens once per change.
 */
#include "items/alert_state_machine.h"

#include <string>

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/beep_sound.h"
#include "items/calendar.h"
#include "items/date_time.h"
#include "items/finish_actions.h"
#include "items/item_tables.h"
#include "items/reminder.h"
#include "items/repeat_advance.h"
#include "items/savers.h"
#include "items/skin_updates.h"
#include "items/snooze.h"
#include "items/time_fields.h"
#include "items/time_left.h"

namespace {

// What differs between the countdown and the notification machine.
template <class Record>
struct Kind;

template <>
struct Kind<Countdown_type> {
  static constexpr int owner = OWNER_COUNTDOWN;
  static constexpr long style = Countdown_Alert_Style;
  static constexpr const char* finished_title = "Countdown Finished : ";
  static constexpr const char* finished_snooze_text = "Countdown complete. Finish or Snooze?";
  static constexpr const char* finished_text = "Countdown complete.";
  static const std::string& Name(const Countdown_type& item) { return item.names; }
  // A countdown's reminder stays pending until it has been shown.
  static bool Reminder_Pending(const Countdown_type& item) { return item.remind != STATE_SHOWN; }
  static void Check_Reminder(Countdown_type& item) { Check_cdw_Reminder(item); }
  static void Calc_Remaining(Countdown_type& item) { Calc_cdw_Remaining(item); }
  static void Calc_Snooze_Remaining(Countdown_type& item) { Calc_cdw_Snooze_Remaining(item); }
  static bool Repeat_Allowed(const Countdown_type& item) {
    return item.preformrepeat != REPEAT_OFF;
  }
};

template <>
struct Kind<Notification_type> {
  static constexpr int owner = OWNER_NOTIFICATION;
  static constexpr long style = Notification_Alert_Style;
  static constexpr const char* finished_title = "Notification Finished : ";
  static constexpr const char* finished_snooze_text = "Notification complete. Finish or Snooze?";
  static constexpr const char* finished_text = "Notification complete.";
  static const std::string& Name(const Notification_type& item) { return item.name; }
  static bool Reminder_Pending(const Notification_type& item) {
    // A notification's reminder stays pending unless it is done or switched off.
    return item.remind != STATE_DONE && item.remind != REMIND_OFF;
  }
  static void Check_Reminder(Notification_type& item) { Check_nof_Reminder(item); }
  static void Calc_Remaining(Notification_type& item) { Calc_nof_Remaining(item); }
  static void Calc_Snooze_Remaining(Notification_type& item) { Calc_nof_Snooze_Remaining(item); }
  // A notification's preformrepeat is kept but never consulted.
  static bool Repeat_Allowed(const Notification_type&) { return true; }
};

template <class Record>
void Open(Alert_Kind kind, const std::string& title, const std::string& text, int index) {
  // Owner and style come from Kind, so the frame's buttons route the press back to the same table
  // and index.
  Alert_Request request;
  request.kind = kind;
  request.title = title;
  request.text = text;
  request.style = Kind<Record>::style;
  request.which_homestar = Kind<Record>::owner;
  request.which_number = index;
  Open_Alert(request);
}

/// All six parts of the group zero: a time left that has run out, or an empty span.
template <class Record>
bool Zero(const Record& item, const Time_Fields<Record>& fields) {
  return Is_Zero(Read_Time(item, fields));
}

template <class Record>
void Check_Snooze_End(Record& item, int index, bool passed, bool snoozable) {
  // Acts only while the item is snoozing after its time has passed, and only if it has a snooze
  // span.
  if (!snoozable || !passed || item.done != STATE_SNOOZING) return;
  // STATE_SHOWN means the snooze-end alert is already open and waits for Press_Snooze_Again;
  // STATE_DONE means Finish was pressed.
  if (item.snooze == STATE_DONE || item.snooze == STATE_SHOWN) return;
  Kind<Record>::Calc_Snooze_Remaining(item);
  // The snooze still has time left; check again next tick.
  if (!Zero(item, Snooze_Left_Fields<Record>)) return;
  Beep_Sound.Play();
  Open<Record>(Alert_Kind::Snooze_Message, "Snooze : " + Kind<Record>::Name(item),
               "Snooze complete. Finish or Snooze again?", index);
  // Set after opening the alert, so later ticks do not open a second one.
  item.snooze = STATE_SHOWN;
}

template <class Record>
void Check_Finish(Record& item, int index, bool passed, bool snoozable) {
  // STATE_FINISHED means the finish alert is already up, and a snoozing item belongs to the
  // snooze-end check. Only a passed item in any other state is finished here.
  if (!passed || item.done == STATE_DONE || item.done == STATE_FINISHED ||
      item.done == STATE_SNOOZING)
    return;
  // Set before the alert opens, so the next tick returns at the check above.
  item.done = STATE_FINISHED;
  Beep_Sound.Play();
  const std::string title = Kind<Record>::finished_title + Kind<Record>::Name(item);
  // A zero snooze span gives a frame with "Finish" only.
  if (snoozable)
    Open<Record>(Alert_Kind::Finished_Message, title, Kind<Record>::finished_snooze_text, index);
  else
    Open<Record>(Alert_Kind::Finished_Message_Single, title, Kind<Record>::finished_text, index);
}

/// Moves a passed target to the first repeat after now; false when the span
/// cannot move it forward, which counts as no repeat.
template <class Record>
bool Move_To_Next_Repeat(Record& item) {
  // A time left above zero means the target is still ahead, so it stays.
  if (!Zero(item, Time_Left_Fields<Record>)) return true;
  Time_Parts target = Read_Time(item, Target_Fields<Record>);
  // A false result leaves the target unchanged, and the item is then acknowledged as finished.
  if (!Repeat_Past(target, Read_Time(item, Repeat_Span_Fields<Record>),
                   platform::Read_Local_Time()))
    return false;
  Write_Time(item, Target_Fields<Record>, target);
  // Recomputes the time left from the moved target, so the next tick no longer sees the item as
  // passed.
  Kind<Record>::Calc_Remaining(item);
  return true;
}

template <class Record>
void Announce_Repeat(Record& item, int index) {
  // Back to running, so Check_Finish fires again at the next target.
  item.done = STATE_RUNNING;
  Beep_Sound.Play();
  const std::string& name = Kind<Record>::Name(item);
  const Time_Parts target = Read_Time(item, Target_Fields<Record>);
  // Floor_Mod keeps the index in 0 to 11 even for an out-of-range month; for example, m = -1 gives
  // 11.
  const char* month = MonthAbbreviations[static_cast<size_t>(Floor_Mod(target.m, 12))];
  Open<Record>(Alert_Kind::Simple_Message, "Repeat : " + name,
               name + " will repeat on: " + Alert_Time_Text(target, month), index);
}

template <class Record>
bool Repeats(Record& item) {
  // Short-circuits: with a zero span or repeats disallowed, the target is never moved.
  return !Zero(item, Repeat_Span_Fields<Record>) && Kind<Record>::Repeat_Allowed(item) &&
         Move_To_Next_Repeat(item);
}

void Acknowledge(Countdown_type& countdown, int index) {
  if (Repeats(countdown)) {
    Announce_Repeat(countdown, index);
    // Re-arms a reminder that was shown or done, so the next occurrence gets one.
    if (countdown.remind == STATE_DONE || countdown.remind == STATE_SHOWN)
      countdown.remind = REMIND_ARMED;
    if (countdown.snooze == STATE_DONE) countdown.snooze = SNOOZE_ARMED;
  } else {
    countdown.done = STATE_DONE;
    countdown.snooze = STATE_DONE;
    // Skins are hidden only for a countdown with a window. Setting hide to 1 makes Step_cdw_Alerts
    // skip it from then on, and the change is saved.
    if (countdown.the_window) Installed_Skin_Updates().Hide_All_Skins(countdown);
    countdown.hide = 1;
    Save_Countdowns();
  }
  // The finish action runs whether or not the item repeats.
  Do_Finish_Action(countdown.action, countdown.url, countdown.names, countdown.comment);
}

void Acknowledge(Notification_type& notification, int index) {
  if (Repeats(notification)) {
    Announce_Repeat(notification, index);
    if (notification.remind == STATE_DONE) notification.remind = REMIND_ARMED;
    if (notification.snooze == STATE_DONE) notification.snooze = SNOOZE_CLEARED;
  } else {
    notification.done = STATE_DONE;
    notification.snooze = SNOOZE_CLEARED;
  }
  Do_Finish_Action(notification.action, notification.url, notification.name, notification.comment);
}

template <class Record>
void Step_Alerts(Record& item, int index) {
  // Worked out once per tick, so the snooze-end and finish checks see the same answer.
  const bool passed = Zero(item, Time_Left_Fields<Record>);
  const bool snoozable = !Zero(item, Snooze_Span_Fields<Record>);
  // Reminders are checked only while the target is still ahead.
  if (Kind<Record>::Reminder_Pending(item) && !passed) Kind<Record>::Check_Reminder(item);
  Check_Snooze_End(item, index, passed, snoozable);
  Check_Finish(item, index, passed, snoozable);
  // Both codes are STATE_DONE only after Press_Finish, so acknowledgement follows the user's
  // answer.
  if (item.done == STATE_DONE && item.snooze == STATE_DONE) Acknowledge(item, index);
}

}  // namespace

void Step_cdw_Alerts(int index) {
  // The index is not range-checked here; it must name a filled slot.
  Countdown_type& countdown = *Countdowns[static_cast<size_t>(index)];
  // A hidden countdown gets no checks at all, including acknowledgement.
  if (countdown.hide == 1) return;
  Step_Alerts(countdown, index);
}

void Step_nof_Alerts(int index) { Step_Alerts(*Notifications[static_cast<size_t>(index)], index); }
