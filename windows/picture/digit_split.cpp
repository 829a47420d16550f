/*
 * Turns time values into the digit images a picture frame draws: each value becomes a tens and
 * units pair at consecutive places, and any digit outside 0 to 9 is dropped.
 */
#include "windows/picture/digit_split.h"

#include <climits>

namespace {

void Add_If_Drawable(std::vector<Digit_At>& digits, int place, int digit) {
  if (Is_Drawable_Digit(digit)) digits.push_back({place, digit});
}

void Add_Pair(std::vector<Digit_At>& digits, int first_place, int value) {
  Add_If_Drawable(digits, first_place, Tens_Of(value));
  Add_If_Drawable(digits, first_place + 1, Units_Of(value));
}

// Saturates at the int range, so a huge count gives INT_MAX hours instead of a wrapped value.
int Clamped_To_Int(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}  // namespace

std::vector<Digit_At> Dated_Digits(const Time_Parts& parts) {
  std::vector<Digit_At> digits;
  const int values[] = {parts.y, parts.m, parts.d, parts.h, parts.mins, parts.s};
  int place = 0;
  for (const int value : values) {
    Add_Pair(digits, place, value);
    place += 2;
  }
  return digits;
}

Clock_Parts Split_Tenths(long long tenths) {
  if (tenths < 0) return {.tenths = Clamped_To_Int(tenths)};
  // 37251 tenths is 3725 seconds and 62 minutes, so 1 hour, 2 minutes, 5 seconds and 1 tenth.
  const long long seconds = tenths / 10;
  const long long minutes = seconds / 60;
  return {.hours = Clamped_To_Int(minutes / 60),
          .minutes = static_cast<int>(minutes % 60),
          .seconds = static_cast<int>(seconds % 60),
          .tenths = static_cast<int>(tenths % 10)};
}

std::vector<Digit_At> Clock_Digits(const Clock_Parts& parts) {
  std::vector<Digit_At> digits;
  Add_Pair(digits, 0, parts.hours);
  Add_Pair(digits, 2, parts.minutes);
  Add_Pair(digits, 4, parts.seconds);
  Add_If_Drawable(digits, 6, parts.tenths);
  return digits;
}
