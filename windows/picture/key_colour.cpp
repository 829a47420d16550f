/*
 * Tests pixels against the shape key colour and collects, row by row, the runs of pixels that are
 * not key colour.
 */
#include "windows/picture/key_colour.h"

#include <algorithm>
#include <cstddef>

namespace {

bool In_Key_Range(int value, int key, int tolerance) {
  // Only values at or above the key count: with key 102 and tolerance 100, green from 102 to 202
  // is key, while red and blue, keyed at 255, match only 255.
  return value >= key && value <= std::min(255, key + tolerance);
}

}  // namespace

bool Is_Key_Colour(int red, int green, int blue, int tolerance) {
  return In_Key_Range(red, SHAPE_KEY_RED, tolerance) &&
         In_Key_Range(green, SHAPE_KEY_GREEN, tolerance) &&
         In_Key_Range(blue, SHAPE_KEY_BLUE, tolerance);
}

std::vector<Pixel_Run> Kept_Runs(const unsigned char* rgb, int width, int height, int tolerance) {
  std::vector<Pixel_Run> runs;
  for (int y = 0; y < height; ++y) {
    const unsigned char* row =
        rgb + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
    int x = 0;
    while (x < width) {
      const auto kept = [&](int at) {
        const unsigned char* pixel = row + static_cast<std::size_t>(at) * 3;
        return !Is_Key_Colour(pixel[0], pixel[1], pixel[2], tolerance);
      };
      if (!kept(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && kept(x)) ++x;
      runs.push_back({start, y, x - start});
    }
  }
  return runs;
}
