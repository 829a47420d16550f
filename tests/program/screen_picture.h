#pragma once

// A window's pixels as the screen shows them.

#include <cstddef>
#include <functional>
#include <string>

#include "tests/program/program_harness.h"

namespace program_test {

struct Rgb {
  unsigned char red, green, blue;
  bool operator==(const Rgb&) const = default;
};

/// The window's inner pixels, row by row (read from the screen, as a window of
/// its own reads black without a compositor).
class Picture {
 public:
  Picture(const Desktop& desktop, const std::string& window);
  bool Has(const std::function<bool(Rgb)>& wanted) const;
  /// The pixels that are wanted, in the columns left of x.
  std::size_t Count_Left_Of(int x, const std::function<bool(Rgb)>& wanted) const;
  Rgb At(int x, int y) const;
  bool operator==(const Picture& other) const { return m_pixels == other.m_pixels; }
  /// The pixels of the columns left of x.
  std::string Left_Of(int x) const;
  int Width() const { return m_width; }

 private:
  Rgb At_Offset(std::size_t i) const;
  int m_width = 0;
  std::string m_pixels;
};

}  // namespace program_test
