#include "items/time_left.h"

#include <climits>

namespace {

// The six parts while they are borrowed; wide, so that no file value can overflow.
struct Parts {
  long long years, months, days, hours, minutes, seconds;
};

int Held_To_Int(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The borrows of each stage, in the order the display relies on. A day borrow
// adds borrow_days once, even if the days stay negative.
template <int Stage>
void Borrow(Parts& p, int borrow_days) {
  if (Stage >= 6 && p.seconds < 0) {
    --p.minutes;
    p.seconds += 60;
  }
  if (Stage >= 5 && p.minutes < 0) {
    --p.hours;
    p.minutes += 60;
  }
  if (Stage >= 4 && p.hours < 0) {
    --p.days;
    p.hours += 24;
  }
  if (p.days < 0) {
    --p.months;
    p.days += borrow_days;
  }
  if (p.months < 0) {
    --p.years;
    p.months += 12;
  }
}

inline Parts Difference(const Parts& later, const Parts& earlier, int borrow_days) {
  Parts p{later.years - earlier.years, later.months - earlier.months, 0, 0, 0, 0};
  if (p.months < 0) {
    --p.years;
    p.months += 12;
  }
  p.days = later.days - earlier.days;
  Borrow<3>(p, borrow_days);
  p.hours = later.hours - earlier.hours;
  Borrow<4>(p, borrow_days);
  p.minutes = later.minutes - earlier.minutes;
  Borrow<5>(p, borrow_days);
  p.seconds = later.seconds - earlier.seconds;
  Borrow<6>(p, borrow_days);
  return p;
}

// Months 1-based on both sides.
Parts Of_Point(const Time_Parts& t) {
  return {t.y, static_cast<long long>(t.m) + 1, t.d, t.h, t.mins, t.s};
}
Parts Of_Now(const platform::Local_Time& n) {
  return {n.year, n.month, n.day, n.hour, n.minute, n.second};
}

Time_Parts To_Parts(const Parts& p) {
  return {Held_To_Int(p.years), Held_To_Int(p.months),  Held_To_Int(p.days),
          Held_To_Int(p.hours), Held_To_Int(p.minutes), Held_To_Int(p.seconds)};
}

int Month_Index(const platform::Local_Time& now) { return (now.month - 1 + 12) % 12; }

template <class Record>
void Store_Time_Left(Record& item, const Time_Parts& t) {
  item.cy = t.y;
  item.cm = t.m;
  item.cd = t.d;
  item.ch = t.h;
  item.cMins = t.mins;
  item.cs = t.s;
}

}  // namespace

Time_Parts Time_Left(const Time_Parts& target, const platform::Local_Time& now) {
  const Parts p =
      Difference(Of_Point(target), Of_Now(now), Month_Length(now.year, Month_Index(now)));
  if (p.years < 0 || p.months < 0 || p.days < 0 || p.hours < 0 || p.minutes < 0 || p.seconds < 0)
    return {};
  return To_Parts(p);
}

Time_Parts Time_Elapsed(const Time_Parts& start, const platform::Local_Time& now) {
  // The month before now's month, so that the parts are the whole months and days elapsed.
  const int month = Month_Index(now);
  const int borrow_days = month == 0 ? 31 : Month_Length(now.year, month - 1);
  return To_Parts(Difference(Of_Now(now), Of_Point(start), borrow_days));
}

void Calc_cdw_Remaining(Countdown_type& countdown) {
  Store_Time_Left(countdown, Time_Left(Target_Of(countdown), platform::Read_Local_Time()));
}

void Calc_nof_Remaining(Notification_type& notification) {
  Store_Time_Left(notification, Time_Left(Target_Of(notification), platform::Read_Local_Time()));
}

void Calc_ups_Elapsed(Countup_type& countup) {
  Store_Time_Left(countup, Time_Elapsed(Target_Of(countup), platform::Read_Local_Time()));
}
