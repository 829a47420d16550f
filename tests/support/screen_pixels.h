#pragma once

// What the screen shows of a window, read over an X connection of the test's own.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/desktop.h"

namespace testing_support {

struct Rgb {
  unsigned char red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

/// The window's inside as the screen shows it at the time it is made, row by row
/// (read from the screen, as a window of its own reads black without a compositor).
/// Empty when the window is not viewable.
class Window_Pixels {
 public:
  Window_Pixels() = default;
  Window_Pixels(const Desktop& desktop, const std::string& window);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// (1, 2, 3), a colour nothing here draws, outside the window or off the screen.
  Rgb At(int x, int y) const;
  bool operator==(const Window_Pixels&) const = default;
  bool Has(const std::function<bool(Rgb)>& wanted) const;
  /// The pixels that are wanted, in the columns left of x.
  std::size_t Count_Left_Of(int x, const std::function<bool(Rgb)>& wanted) const;
  /// The pixels of the columns left of x, row by row.
  std::string Left_Of(int x) const;

 private:
  int m_width = 0, m_height = 0;
  std::string m_rgb;
};

/// A white window over the whole screen, out of the window manager's hands, for
/// as long as it lives.
class Screen_Cover {
 public:
  explicit Screen_Cover(const Desktop& desktop);
  ~Screen_Cover();
  Screen_Cover(const Screen_Cover&) = delete;
  Screen_Cover& operator=(const Screen_Cover&) = delete;

 private:
  struct Connection;
  std::unique_ptr<Connection> m_connection;
};

}  // namespace testing_support
