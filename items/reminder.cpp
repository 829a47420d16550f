#include "items/reminder.h"

#include <string>
#include <tuple>

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/time_left.h"

namespace {

template <class Record>
bool Reminder_Due(const Record& item) {
  return std::tie(item.cy, item.cm, item.cd, item.ch, item.cMins, item.cs) <=
         std::tie(item.remind_y, item.remind_m, item.remind_d, item.remind_h, item.remind_mins,
                  item.remind_s);
}

template <class Record>
void Open_Reminder(const Record& item, const std::string& name) {
  Alert_Request request;
  request.kind = Alert_Kind::Simple_Message;
  request.title = "Reminder : " + name;
  request.text = name + " will finish on: " + std::to_string(item.y) + " / " +
                 std::to_string(static_cast<long long>(item.m) + 1) + " / " +
                 std::to_string(item.d) + " at " + std::to_string(item.h) + " : " +
                 std::to_string(item.mins) + " : " + std::to_string(item.s);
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
