/*
 * Converts between broken-down times (0-based month) and a signed count of seconds from 1 January
 * 1970, using day numbers on the proleptic Gregorian calendar. Normalised carries any out-of-range
 * field into the larger ones through a single day count, so callers can add to any field and get a
 * valid date back. Floor_Div and Floor_Mod round toward negative infinity, so negative values
 * carry correctly.
 */
#include "items/calendar.h"

#include <climits>

namespace {

constexpr long long Seconds_Per_Day = 86400;

// Day number of a proleptic Gregorian date, day 0 being 1 January 1970.
long long Days_From_Civil(long long year, int month /*1-12*/, int day /*1-31*/) {
  // Counts years from March, which puts the leap day last; 1 January 1970 becomes year 1969.
  year -= month <= 2;
  const long long era = Floor_Div(year, 400);
  const long long year_of_era = year - era * 400;
  // Day of a March-based year; for March itself, (153 × 0 + 2) / 5 = 0.
  const long long day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // Trace for 1970-01-01: era 4, year_of_era 369, day_of_year 306, day_of_era 135080. That gives 4
  // × 146097 + 135080 = 719468, so the result is 0.
  return era * 146097 + day_of_era - 719468;
}

void Civil_From_Days(long long days, long long& year, int& month, int& day) {
  days += 719468;
  const long long era = Floor_Div(days, 146097);
  const long long day_of_era = days - era * 146097;
  const long long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long long day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long long shifted_month = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  // January and February belong to the following calendar year.
  year = year_of_era + era * 400 + (month <= 2);
}

// Clamps to the int range, so a far-off year saturates instead of wrapping.
int Held_To_Int(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

long long Floor_Div(long long value, long long divisor) {
  const long long quotient = value / divisor;
  // Division in C++ truncates. Floor_Div(-1, 12) starts from a quotient of 0, sees a nonzero
  // remainder with mixed signs, and returns -1.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

long long Floor_Mod(long long value, long long divisor) {
  return value - Floor_Div(value, divisor) * divisor;
}

Time_Parts Normalised(long long y, long long m, long long d, long long h, long long mins,
                      long long s) {
  // Combines year and month so an out-of-range month carries: y 2024, m 13 gives 24301 months,
  // which is year 2025, month index 1.
  const long long months = y * 12 + m;
  const long long seconds = h * 3600 + mins * 60 + s;
  const long long days =
      Days_From_Civil(Floor_Div(months, 12), static_cast<int>(Floor_Mod(months, 12)) + 1, 1) +
      (d - 1) + Floor_Div(seconds, Seconds_Per_Day);
  // Always in 0 to 86399; seconds = -1 becomes 86399 on the day before, which is 23:59:59.
  const long long time_of_day = Floor_Mod(seconds, Seconds_Per_Day);
  long long year = 0;
  int month = 1, day = 1;
  Civil_From_Days(days, year, month, day);
  return {Held_To_Int(year),
          month - 1,
          day,
          static_cast<int>(time_of_day / 3600),
          static_cast<int>(time_of_day / 60 % 60),
          static_cast<int>(time_of_day % 60)};
}

long long Calendar_Seconds(const Time_Parts& point) {
  // Month is 0-based in Time_Parts, hence the +1.
  return Days_From_Civil(point.y, point.m + 1, point.d) * Seconds_Per_Day + point.h * 3600LL +
         point.mins * 60LL + point.s;
}

Time_Parts From_Calendar_Seconds(long long seconds) {
  // Every second goes into s; Normalised carries it into days and the date.
  return Normalised(1970, 0, 1, 0, 0, seconds);
}

Time_Parts Point_Of(const platform::Local_Time& now) {
  // Local_Time's month is 1-based; Time_Parts uses 0 to 11.
  return {now.year, now.month - 1, now.day, now.hour, now.minute, now.second};
}
