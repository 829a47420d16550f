/*
 * Snooze timing for countdowns and notifications: templates read and write each snooze time
 * through the record type's field lists, and the public functions only pick the type. The start
 * must be stamped before the target is set from it, and the target must be set before the time
 * left is measured against it.
 */
#include "items/snooze.h"

#include "items/calendar.h"
#include "items/time_fields.h"
#include "items/time_left.h"

namespace {

template <class Record>
void Start_Snooze(Record& item) {
  Write_Time(item, Snooze_Start_Fields<Record>, Point_Of(platform::Read_Local_Time()));
}

template <class Record>
void Set_Snooze_Target(Record& item) {
  // Each sum is widened to long long before adding, so a large part cannot overflow int before
  // Normalised carries it.
  const Time_Parts start = Read_Time(item, Snooze_Start_Fields<Record>);
  const Time_Parts span = Read_Time(item, Snooze_Span_Fields<Record>);
  // Each part is carried as often as it needs, so a snooze always lasts its span.
  Write_Time(
      item, Snooze_Target_Fields<Record>,
      Normalised(static_cast<long long>(start.y) + span.y, static_cast<long long>(start.m) + span.m,
                 static_cast<long long>(start.d) + span.d, static_cast<long long>(start.h) + span.h,
                 static_cast<long long>(start.mins) + span.mins,
                 static_cast<long long>(start.s) + span.s));
}

template <class Record>
void Calc_Snooze_Remaining(Record& item) {
  // The clock is read on every call, so each tick counts the time left down from a fresh reading.
  Write_Time(item, Snooze_Left_Fields<Record>,
             Time_Left(Read_Time(item, Snooze_Target_Fields<Record>), platform::Read_Local_Time()));
}

}  // namespace

void Start_cdw_Snooze(Countdown_type& countdown) { Start_Snooze(countdown); }
void Set_cdw_Snooze_Target(Countdown_type& countdown) { Set_Snooze_Target(countdown); }
void Calc_cdw_Snooze_Remaining(Countdown_type& countdown) { Calc_Snooze_Remaining(countdown); }

void Start_nof_Snooze(Notification_type& notification) { Start_Snooze(notification); }
void Set_nof_Snooze_Target(Notification_type& notification) { Set_Snooze_Target(notification); }
void Calc_nof_Snooze_Remaining(Notification_type& notification) {
  Calc_Snooze_Remaining(notification);
}
