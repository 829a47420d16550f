/*
 * Turns the local clock and dates written as a two-digit day, a month abbreviation and a
 * four-digit year into display text and day counts. Day_Number reads such text by fixed positions
 * and adds the lengths of the earlier months and of the years since 1900. Days_Between subtracts
 * two of those counts.
 */
#include "items/date_time.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "items/calendar.h"

const std::array<const char*, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 12> MonthNamesUpper = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Indexed by a leap-year offset of 12 plus the 0-based month, so February is 28 at index 1 and 29
// at index 13.
const std::array<int, 24> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                                          31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int Now_Year() { return platform::Read_Local_Time().year; }
int Now_Month() { return platform::Read_Local_Time().month; }
int Now_Day() { return platform::Read_Local_Time().day; }
int Now_Hour() { return platform::Read_Local_Time().hour; }
int Now_Mins() { return platform::Read_Local_Time().minute; }
int Now_Secs() { return platform::Read_Local_Time().second; }

std::string Date_Text(const platform::Local_Time& now) {
  char text[32];
  // The modulo keeps the index within 0 to 11 for any month value; months 1 to 12 give Jan to Dec.
  std::snprintf(text, sizeof text, "%02d %s %04d", now.day,
                MonthAbbreviations[static_cast<size_t>(now.month - 1) % 12], now.year);
  return text;
}

std::string Alert_Time_Text(const Time_Parts& t, const std::string& month) {
  return std::to_string(t.y) + " / " + month + " / " + std::to_string(t.d) + " at " +
         std::to_string(t.h) + " : " + std::to_string(t.mins) + " : " + std::to_string(t.s);
}

namespace {

long long Decimal_Value(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

int Month_Index(const std::string& text) {
  // Text too short to hold a month at characters 3 to 5, or a name that matches none, counts as
  // January.
  if (text.size() < 6) return 0;
  std::string name = text.substr(3, 3);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < MonthNamesUpper.size(); ++i)
    if (name == MonthNamesUpper[i]) return static_cast<int>(i);
  return 0;
}

}  // namespace

int Day_Number(const std::string& given) {
  const std::string text = given.empty() ? Date_Text(platform::Read_Local_Time()) : given;
  // The last four characters are the year; text of four or fewer characters is read whole, and
  // text with no leading digits reads as 0.
  const long long year = Decimal_Value(text.size() > 4 ? text.substr(text.size() - 4) : text);
  const int month = Month_Index(text);
  long long count = Decimal_Value(text.substr(0, 2));
  const size_t half = Is_Leap_Year(year) ? 12 : 0;
  for (int i = 0; i < month; ++i) count += MonthLengths[half + static_cast<size_t>(i)];
  // For 05 Mar 2024: 5, plus 31 and 29 for January and February, plus 124 years holding 30 leap
  // days, gives 45355.
  for (long long y = 1900; y < year; ++y) count += Is_Leap_Year(y) ? 366 : 365;
  return static_cast<int>(count);
}

int Days_Between(const std::string& from, const std::string& to, int absolute) {
  const int between = Day_Number(to) - Day_Number(from);
  return absolute == 1 && between < 0 ? -between : between;
}
