#pragma once

#include <wx/bitmap.h>

#include <array>
#include <cstddef>
#include <type_traits>

// The image slots that both picture frame classes hold.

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
