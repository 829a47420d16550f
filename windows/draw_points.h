#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <array>
#include <cstddef>
#include <type_traits>

#include "windows/style_file.h"

// The image slots and digit places that both picture frame classes hold.

/// x and y fields of the twelve digit places, in place order.
template <class Frame>
constexpr std::array<std::array<int Frame::*, 2>, DIGIT_PLACES> Place_Fields() {
  return {{
      {&Frame::Year1x, &Frame::Year1y}, {&Frame::Year2x, &Frame::Year2y},
      {&Frame::Month1x, &Frame::Month1y}, {&Frame::Month2x, &Frame::Month2y},
      {&Frame::Day1x, &Frame::Day1y}, {&Frame::Day2x, &Frame::Day2y},
      {&Frame::Hour1x, &Frame::Hour1y}, {&Frame::Hour2x, &Frame::Hour2y},
      {&Frame::Min1x, &Frame::Min1y}, {&Frame::Min2x, &Frame::Min2y},
      {&Frame::Sec1x, &Frame::Sec1y}, {&Frame::Sec2x, &Frame::Sec2y},
  }};
}

/// Stores a digit place's x and y in a picture frame; a place outside 0 to 11 is ignored.
template <class Frame>
void Set_Draw_Point(Frame& frame, int place, int x, int y) {
  if (place < 0 || place >= DIGIT_PLACES) return;
  static constexpr auto places = Place_Fields<Frame>();
  frame.*places[place][0] = x;
  frame.*places[place][1] = y;
}

/// The point of a digit place, which must be 0 to 11.
template <class Frame>
wxPoint Draw_Point_Of(const Frame& frame, int place) {
  static constexpr auto places = Place_Fields<Frame>();
  return {frame.*places[place][0], frame.*places[place][1]};
}

inline constexpr int BACKGROUND_SLOT = 11;
inline constexpr int TITLE_SLOT = 12;

/// The bitmap of an image slot: 0 to 9 the digits, 11 the background, 12 the
/// title image; nullptr for any other slot.
template <class Frame>
auto* Bitmap_Slot(Frame& frame, int slot) {
  using Fields = std::remove_const_t<Frame>;
  static constexpr std::array<wxBitmap Fields::*, 10> digits{
      &Fields::P0bmp, &Fields::P1bmp, &Fields::P2bmp, &Fields::P3bmp, &Fields::P4bmp,
      &Fields::P5bmp, &Fields::P6bmp, &Fields::P7bmp, &Fields::P8bmp, &Fields::P9bmp};
  using Result = decltype(&frame.background);
  if (slot >= 0 && slot <= 9) return Result{&(frame.*digits[static_cast<std::size_t>(slot)])};
  if (slot == BACKGROUND_SLOT) return Result{&frame.background};
  if (slot == TITLE_SLOT) return Result{&frame.addition1};
  return Result{nullptr};
}

/// The image of a digit, which must be 0 to 9.
template <class Frame>
const wxBitmap& Digit_Image(const Frame& frame, int digit) {
  return *Bitmap_Slot(frame, digit);
}
