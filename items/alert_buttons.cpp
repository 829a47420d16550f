/*
 * Maps the alert buttons onto countdown and notification records. Countdown_At and Notification_At
 * turn an owner code and index into a record only when the owner matches and the index is below
 * that table's count, so a stray pair changes nothing. Press_Finish marks done and snooze as
 * STATE_DONE. The two snooze presses arm the snooze code and start a new snooze through the
 * per-kind snooze functions.
 */
#include "items/alert_buttons.h"

#include "items/item_tables.h"
#include "items/snooze.h"

namespace {

Countdown_type* Countdown_At(int owner, int index) {
  // An index equal to the count is past the last filled slot, so it is refused like a negative
  // one.
  if (owner != OWNER_COUNTDOWN || index < 0 || index >= Countdown_Count) return nullptr;
  return Countdowns[static_cast<size_t>(index)].get();
}

Notification_type* Notification_At(int owner, int index) {
  if (owner != OWNER_NOTIFICATION || index < 0 || index >= Notification_Count) return nullptr;
  return Notifications[static_cast<size_t>(index)].get();
}

void Start_Snooze_Of(int owner, int index) {
  if (Countdown_type* countdown = Countdown_At(owner, index)) {
    Start_cdw_Snooze(*countdown);
    Set_cdw_Snooze_Target(*countdown);
  } else if (Notification_type* notification = Notification_At(owner, index)) {
    Start_nof_Snooze(*notification);
    Set_nof_Snooze_Target(*notification);
  }
}

template <class Record>
void Set_Codes(Record* item, int done, int snooze) {
  if (!item) return;
  item->done = done;
  item->snooze = snooze;
}

}  // namespace

void Press_Finish(int owner, int index) {
  // Each lookup returns null for a pair that is not its own, and Set_Codes ignores null, so only
  // the named record is written.
  Set_Codes(Countdown_At(owner, index), STATE_DONE, STATE_DONE);
  Set_Codes(Notification_At(owner, index), STATE_DONE, STATE_DONE);
}

void Press_Snooze_At_Finish(int owner, int index) {
  Set_Codes(Countdown_At(owner, index), STATE_SNOOZING, SNOOZE_ARMED);
  Set_Codes(Notification_At(owner, index), STATE_SNOOZING, SNOOZE_ARMED);
  Start_Snooze_Of(owner, index);
}

void Press_Snooze_Again(int owner, int index) {
  Start_Snooze_Of(owner, index);
  // Runs after the new snooze has started and leaves done alone. It re-arms the snooze code that
  // the snooze-end check set to STATE_SHOWN, so that check can fire again.
  if (Countdown_type* countdown = Countdown_At(owner, index)) countdown->snooze = SNOOZE_ARMED;
  if (Notification_type* notification = Notification_At(owner, index))
    notification->snooze = SNOOZE_ARMED;
}
