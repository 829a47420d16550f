#pragma once

#include <algorithm>

// Sizes and settings of the LED frames, which follow from the style's LED lines.

inline constexpr int LED_FIELD_COLUMNS = 110;           // countdown and count-up frames
inline constexpr int LED_STOPWATCH_FIELD_COLUMNS = 56;  // stopwatch and timer frames
inline constexpr int LED_FIELD_ROWS = 9;
inline constexpr int LED_FRAME_EXTRA_HEIGHT = 32;
inline constexpr int LED_STOPWATCH_FRAME_EXTRA_HEIGHT = 22;
inline constexpr int LARGEST_FRAME_SIDE = 32767;  // the most the window system takes

/// The widest LED field a frame gets: an 8K screen's width. No screen shows a wider
/// one whole, and drawing one of tens of thousands of pixels anew every second takes
/// a whole core, so the program no longer answers.
inline constexpr int WIDEST_LED_FIELD = 7680;

/// A style's point size held to the largest whose field of `columns` LEDs is no
/// wider than WIDEST_LED_FIELD.
inline constexpr int Held_LED_Point_Size(int pointsize, int columns) {
  return std::min(pointsize, WIDEST_LED_FIELD / columns);
}

struct LED_Frame_Size {
  int width = 0;
  int height = 0;
};

/// 110 x pointsize wide, 9 x pointsize + extra high; a point size from the style
/// file that would not fit the window system gives its largest frame side.
inline constexpr LED_Frame_Size LED_Frame_Size_For(int pointsize, int extra_height) {
  const auto side = [](long long pixels) {
    return static_cast<int>(std::clamp<long long>(pixels, 0, LARGEST_FRAME_SIDE));
  };
  return {side(static_cast<long long>(LED_FIELD_COLUMNS) * pointsize),
          side(static_cast<long long>(LED_FIELD_ROWS) * pointsize + extra_height)};
}

/// A style's scroll line 1 to 4 names a direction; anything else is a standing text.
inline constexpr bool Is_Scroll_Direction(int scroll) { return scroll >= 1 && scroll <= 4; }
