#pragma once

#include <vector>

#include "windows/time_texts.h"

// Which digit image a picture frame draws at which of its twelve digit places.

/// One digit image at one digit place (0 to 11).
struct Digit_At {
  int place = 0;
  int digit = 0;
  bool operator==(const Digit_At&) const = default;
};

/// Division toward zero: tens and units both carry the sign of the value.
inline constexpr int Tens_Of(int value) { return value / 10; }
inline constexpr int Units_Of(int value) { return value - 10 * (value / 10); }
inline constexpr bool Is_Drawable_Digit(int digit) { return digit >= 0 && digit <= 9; }

/// A countdown or count-up: the tens and units of years, months, days, hours,
/// minutes and seconds at places 0 to 11; a tens or units outside 0 to 9 is left out.
std::vector<Digit_At> Dated_Digits(const Time_Parts& parts);

/// What a stopwatch or timer frame shows.
struct Clock_Parts {
  int hours = 0, minutes = 0, seconds = 0, tenths = 0;
};

/// A stopwatch's counted tenths as hours, minutes, seconds and tenths; a count
/// below zero stays whole in the tenths (and so draws no tenths digit).
Clock_Parts Split_Tenths(long long tenths);

/// Hours, minutes and seconds at places 0 to 5, the tenths at place 6; digits
/// outside 0 to 9 are left out.
std::vector<Digit_At> Clock_Digits(const Clock_Parts& parts);
