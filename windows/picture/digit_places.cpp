/*
 * Maps each of the twelve digit places to its x and y fields of Digit_Places through a table of
 * member pointers, so places are set and read by number; the stopwatch reading moves the tenths
 * place left.
 */
#include "windows/picture/digit_places.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

namespace {

constexpr int TENTHS_PLACE = 6;
constexpr int TENTHS_SHIFT_LEFT = 10;

using Point_Fields = std::array<int Digit_Places::*, 2>;

// Row order is place order: row 0 is Year1 and row 11 is Sec2, so place 6, used for a stopwatch's
// tenths, is read from Hour1x and Hour1y.
constexpr std::array<Point_Fields, DIGIT_PLACES> Place_Fields{{
    {&Digit_Places::Year1x, &Digit_Places::Year1y},
    {&Digit_Places::Year2x, &Digit_Places::Year2y},
    {&Digit_Places::Month1x, &Digit_Places::Month1y},
    {&Digit_Places::Month2x, &Digit_Places::Month2y},
    {&Digit_Places::Day1x, &Digit_Places::Day1y},
    {&Digit_Places::Day2x, &Digit_Places::Day2y},
    {&Digit_Places::Hour1x, &Digit_Places::Hour1y},
    {&Digit_Places::Hour2x, &Digit_Places::Hour2y},
    {&Digit_Places::Min1x, &Digit_Places::Min1y},
    {&Digit_Places::Min2x, &Digit_Places::Min2y},
    {&Digit_Places::Sec1x, &Digit_Places::Sec1y},
    {&Digit_Places::Sec2x, &Digit_Places::Sec2y},
}};

}  // namespace

void Set_Draw_Point(Digit_Places& places, int place, int x, int y) {
  if (place < 0 || place >= DIGIT_PLACES) return;
  const Point_Fields& fields = Place_Fields[static_cast<std::size_t>(place)];
  places.*fields[0] = x;
  places.*fields[1] = y;
}

Draw_Point Draw_Point_Of(const Digit_Places& places, int place) {
  // The caller keeps place within 0 to 11, as nothing here checks it.
  const Point_Fields& fields = Place_Fields[static_cast<std::size_t>(place)];
  return {places.*fields[0], places.*fields[1]};
}

Draw_Point Stopwatch_Draw_Point(const Digit_Places& places, int place) {
  // For the tenths, x = 100 gives 90, while an x below INT_MIN + 10 is first raised to it, so the
  // subtraction ends at INT_MIN instead of overflowing.
  Draw_Point at = Draw_Point_Of(places, place);
  // The style file may put the place at the smallest x; the tenths then stay there.
  if (place == TENTHS_PLACE) at.x = std::max(at.x, INT_MIN + TENTHS_SHIFT_LEFT) - TENTHS_SHIFT_LEFT;
  return at;
}
