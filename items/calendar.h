#pragma once

#include <compare>

#include "platform/clock.h"

/// Six ints: a time point (month 0-based) or a span (month a count). Ordered part by
/// part from the years down.
struct Time_Parts {
  int y = 0, m = 0, d = 0, h = 0, mins = 0, s = 0;
  friend auto operator<=>(const Time_Parts&, const Time_Parts&) = default;
};

long long Floor_Div(long long value, long long divisor);
long long Floor_Mod(long long value, long long divisor);

constexpr bool Is_Leap_Year(long long year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Days of a month (0-based) in a year.
constexpr int Month_Length(long long year, int month) {
  constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && Is_Leap_Year(year) ? 29 : Lengths[month];
}

/// Any six parts carried into a real calendar date and time: month 12 is January of
/// the next year, day 31 of April is 1 May, hour 24 the next day, negative parts borrow.
/// A year beyond the int range is held at its end.
Time_Parts Normalised(long long y, long long m, long long d, long long h, long long mins,
                      long long s);
inline Time_Parts Normalised(const Time_Parts& t) {
  return Normalised(t.y, t.m, t.d, t.h, t.mins, t.s);
}

/// Seconds of a real local date and time counted as if every day had 86400 seconds.
long long Calendar_Seconds(const Time_Parts& point);
Time_Parts From_Calendar_Seconds(long long seconds);

/// The present time as a time point (month 0-based).
Time_Parts Point_Of(const platform::Local_Time& now);
