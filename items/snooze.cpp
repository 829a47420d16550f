#include "items/snooze.h"

#include "items/calendar.h"
#include "items/time_left.h"

namespace {

template <class Record>
void Start_Snooze(Record& item) {
  const Time_Parts now = Point_Of(platform::Read_Local_Time());
  item.snooze_temp_y = now.y;
  item.snooze_temp_m = now.m;
  item.snooze_temp_d = now.d;
  item.snooze_temp_h = now.h;
  item.snooze_temp_mins = now.mins;
  item.snooze_temp_s = now.s;
}

template <class Record>
void Set_Snooze_Target(Record& item) {
  // Each part is carried as often as it needs, so a snooze always lasts its span.
  const Time_Parts target =
      Normalised(static_cast<long long>(item.snooze_temp_y) + item.snooze_y,
                 static_cast<long long>(item.snooze_temp_m) + item.snooze_m,
                 static_cast<long long>(item.snooze_temp_d) + item.snooze_d,
                 static_cast<long long>(item.snooze_temp_h) + item.snooze_h,
                 static_cast<long long>(item.snooze_temp_mins) + item.snooze_mins,
                 static_cast<long long>(item.snooze_temp_s) + item.snooze_s);
  item.c_snooze_y = target.y;
  item.c_snooze_m = target.m;
  item.c_snooze_d = target.d;
  item.c_snooze_h = target.h;
  item.c_snooze_Mins = target.mins;
  item.c_snooze_s = target.s;
}

template <class Record>
void Calc_Snooze_Remaining(Record& item) {
  const Time_Parts left = Time_Left({item.c_snooze_y, item.c_snooze_m, item.c_snooze_d,
                                     item.c_snooze_h, item.c_snooze_Mins, item.c_snooze_s},
                                    platform::Read_Local_Time());
  item.c_snooze_y2 = left.y;
  item.c_snooze_m2 = left.m;
  item.c_snooze_d2 = left.d;
  item.c_snooze_h2 = left.h;
  item.c_snooze_Mins2 = left.mins;
  item.c_snooze_s2 = left.s;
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
