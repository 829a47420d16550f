#pragma once

#include <array>
#include <string>

#include "items/calendar.h"
#include "platform/clock.h"

/// English month abbreviations, index 0 January, whatever the user's locale.
extern const std::array<const char*, 12> MonthAbbreviations;
extern const std::array<const char*, 12> MonthNamesUpper;
/// The month lengths of a common year, then those of a leap year.
extern const std::array<int, 24> MonthLengths;

// Each reads the clock afresh; a calculation that needs several parts reads
// platform::Read_Local_Time() once instead, so that no part comes from another second.
int Now_Year();
int Now_Month();  ///< 1 to 12
int Now_Day();
int Now_Hour();
int Now_Mins();
int Now_Secs();

/// A date as text: two-digit day, blank, English month abbreviation, blank, year.
std::string Date_Text(const platform::Local_Time& now);

/// A target as the alerts name it: year / month / day at hour : minute : second, plain
/// decimal, with the month as the caller writes it.
std::string Alert_Time_Text(const Time_Parts& target, const std::string& month);

/// Day count of a date text (see Date_Text); "" is today. 1 January 1900 counts 1.
int Day_Number(const std::string& text);
/// Day_Number(to) - Day_Number(from), made absolute when absolute is 1.
int Days_Between(const std::string& from, const std::string& to, int absolute);
