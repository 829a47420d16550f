#pragma once

#include "windows/style_file.h"

// Where a picture frame draws the digit of each of its twelve digit places.

/// The places' points under the picture frames' own field names, in place order
/// from Year1 (place 0) to Sec2 (place 11).
struct Digit_Places {
  int Year1x = 0, Year1y = 0, Year2x = 0, Year2y = 0;
  int Month1x = 0, Month1y = 0, Month2x = 0, Month2y = 0;
  int Day1x = 0, Day1y = 0, Day2x = 0, Day2y = 0;
  int Hour1x = 0, Hour1y = 0, Hour2x = 0, Hour2y = 0;
  int Min1x = 0, Min1y = 0, Min2x = 0, Min2y = 0;
  int Sec1x = 0, Sec1y = 0, Sec2x = 0, Sec2y = 0;
};

/// Stores a place's x and y; a place outside 0 to 11 is ignored.
void Set_Draw_Point(Digit_Places& places, int place, int x, int y);

/// The point of a place, which must be 0 to 11.
Draw_Point Draw_Point_Of(const Digit_Places& places, int place);

/// Where a stopwatch or timer frame draws a place's digit (place 0 to 11): the
/// tenths, at place 6, stand 10 pixels left of the place, or at the smallest x
/// when that lies further left.
Draw_Point Stopwatch_Draw_Point(const Digit_Places& places, int place);
