/*
 * Opens a reminder alert for a countdown or notification once its time left has fallen to its
 * reminder lead. It then sets the item's remind state: STATE_SHOWN for a countdown, STATE_DONE for
 * a notification.
 */
#include "items/reminder.h"

#include <string>

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/date_time.h"
#include "items/time_fields.h"

namespace {

template <class Record>
bool Reminder_Due(const Record& item) {
  // Both sides are read through the kind's field lists, so one template serves both kinds.
  return Read_Time(item, Time_Left_Fields<Record>) <= Read_Time(item, Remind_Lead_Fields<Record>);
}

template <class Record>
void Open_Reminder(const Record& item, const std::string& name) {
  Alert_Request request;
  request.kind = Alert_Kind::Simple_Message;
  request.title = "Reminder : " + name;
  const Time_Parts target = Read_Time(item, Target_Fields<Record>);
  // The month is shown one above the stored m, so m = 0 shows as 1.
  request.text = name + " will finish on: " +
                 Alert_Time_Text(target, std::to_string(static_cast<long long>(target.m) + 1));
  request.style = Alert_Style_Caption_Only;
  Open_Alert(request);
}

}  // namespace

void Check_cdw_Reminder(Countdown_type& countdown) {
  if (!Reminder_Due(countdown)) return;
  Open_Reminder(countdown, countdown.names);
  countdown.remind = STATE_SHOWN;
}

void Check_nof_Reminder(Notification_type& notification) {
  if (!Reminder_Due(notification)) return;
  Open_Reminder(notification, notification.name);
  notification.remind = STATE_DONE;
}
