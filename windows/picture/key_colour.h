#pragma once

#include <vector>

// Which pixels of a shape image are cut out of a picture frame: those of the key
// colour (255, 102, 255), each channel allowed up to the tolerance above the key.

inline constexpr int SHAPE_KEY_RED = 255;
inline constexpr int SHAPE_KEY_GREEN = 102;
inline constexpr int SHAPE_KEY_BLUE = 255;
inline constexpr int DATED_SHAPE_TOLERANCE = 100;     // countdown and count-up frames
inline constexpr int STOPWATCH_SHAPE_TOLERANCE = 20;  // stopwatch and timer frames

bool Is_Key_Colour(int red, int green, int blue, int tolerance);

/// A horizontal run of pixels that stay in the frame.
struct Pixel_Run {
  int x = 0;
  int y = 0;
  int width = 0;
  bool operator==(const Pixel_Run&) const = default;
};

/// The kept pixels of an RGB image (three bytes a pixel, row by row) as runs.
std::vector<Pixel_Run> Kept_Runs(const unsigned char* rgb, int width, int height, int tolerance);
