#include "items/time_left.h"

#include <algorithm>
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

constexpr long long Seconds_Per_Day = 86400;

long long Seconds_Of_Day(const Time_Parts& t) { return t.h * 3600LL + t.mins * 60LL + t.s; }

long long Day_Of(const Time_Parts& t) {
  return Floor_Div(Calendar_Seconds({t.y, t.m, t.d, 0, 0, 0}), Seconds_Per_Day);
}

// The date some whole months after a start, the day held to the last day of that month.
long long Day_After_Months(const Time_Parts& start, long long months) {
  const long long month_count = start.y * 12LL + start.m + months;
  const int month = static_cast<int>(Floor_Mod(month_count, 12));
  const int year = Held_To_Int(Floor_Div(month_count, 12));
  return Day_Of({year, month, std::min(start.d, Month_Length(year, month)), 0, 0, 0});
}

}  // namespace

Time_Parts Time_Left(const Time_Parts& target, const platform::Local_Time& now) {
  const Parts p =
      Difference(Of_Point(target), Of_Now(now), Month_Length(now.year, Month_Index(now)));
  if (p.years < 0 || p.months < 0 || p.days < 0 || p.hours < 0 || p.minutes < 0 || p.seconds < 0)
    return {};
  return To_Parts(p);
}

Time_Parts Time_Elapsed(const Time_Parts& given_start, const platform::Local_Time& now) {
  // A start that is no calendar date (day 31 of April, hour 24) counts from where it carries to.
  const Time_Parts start = Normalised(given_start);
  const Time_Parts present = Point_Of(now);
  long long seconds = Seconds_Of_Day(present) - Seconds_Of_Day(start);
  long long today = Day_Of(present);
  if (seconds < 0) {
    seconds += Seconds_Per_Day;
    --today;
  }
  // The most whole months that do not pass today, then the days that are left.
  const Time_Parts end = From_Calendar_Seconds(today * Seconds_Per_Day);
  long long months = (end.y * 12LL + end.m) - (start.y * 12LL + start.m);
  if (Day_After_Months(start, months) > today) --months;
  const long long days = today - Day_After_Months(start, months);
  return To_Parts({Floor_Div(months, 12), Floor_Mod(months, 12), days, seconds / 3600,
                   seconds / 60 % 60, seconds % 60});
}

namespace {

template <class Record>
void Store_Time_Left(Record& item,
                     Time_Parts (*count)(const Time_Parts&, const platform::Local_Time&)) {
  Write_Time(item, Time_Left_Fields<Record>,
             count(Read_Time(item, Target_Fields<Record>), platform::Read_Local_Time()));
}

}  // namespace

void Calc_cdw_Remaining(Countdown_type& countdown) { Store_Time_Left(countdown, Time_Left); }
void Calc_nof_Remaining(Notification_type& notification) {
  Store_Time_Left(notification, Time_Left);
}
void Calc_ups_Elapsed(Countup_type& countup) { Store_Time_Left(countup, Time_Elapsed); }
