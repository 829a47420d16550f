/*
 * Reads a window's pixels off a test X display, and covers the screen with white. Window_Pixels
 * copies the window's on-screen part into a row-major RGB buffer of the window's size, once, in
 * its constructor; its queries only read that buffer. Screen_Cover holds its display connection
 * open while it lives, since closing it destroys the cover window.
 */
#include "tests/support/screen_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace testing_support {
namespace {

// A window that goes while it is read only reads empty.
int Ignore_Error(Display*, XErrorEvent*) { return 0; }

// Scales a colour field to 8 bits: mask 0xF800 is shifted down 11 and has 5 bits, so 31 becomes 31
// << 3 = 248; wider fields keep their top 8 bits.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return static_cast<unsigned char>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

}  // namespace

Window_Pixels::Window_Pixels(const Desktop& desktop, const std::string& window) {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(desktop.Display().c_str()),
                                                            XCloseDisplay);
  if (!display) return;
  // Set before touching the window, so an X error for a window that has gone makes
  // XGetWindowAttributes return 0 instead of ending the process.
  XSetErrorHandler(Ignore_Error);
  const Window id = std::stoul(window);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display.get(), id, &attributes) == 0 ||
      attributes.map_state != IsViewable)
    return;
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes screen{};
  XGetWindowAttributes(display.get(), root, &screen);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display.get(), id, root, 0, 0, &x, &y, &child);
  // Only what lies on the screen can be read.
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + attributes.width, screen.width);
  const int bottom = std::min(y + attributes.height, screen.height);
  // A window at x = -20, 100 wide, on a 1024-wide screen gives left 0 and right 80; one wholly off
  // the screen returns here.
  if (right <= left || bottom <= top) return;
  // XDestroyImage is a macro.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  // Read from the root, so windows lying over this one show in the picture.
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display.get(), root, left, top, static_cast<unsigned>(right - left),
                static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap),
      destroy);
  if (!image) return;
  m_width = attributes.width;
  m_height = attributes.height;
  // Zeroed at the window's full size, so parts off the screen stay black.
  m_rgb.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 3, '\0');
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column) {
      const unsigned long pixel = XGetPixel(image.get(), column - left, row - top);
      // Screen column c goes to window column c - x: in the example above, columns 0 to 79 fill 20
      // to 99.
      const size_t at = (static_cast<size_t>(row - y) * static_cast<size_t>(m_width) +
                         static_cast<size_t>(column - x)) *
                        3;
      m_rgb[at] = static_cast<char>(Channel(pixel, image->red_mask));
      m_rgb[at + 1] = static_cast<char>(Channel(pixel, image->green_mask));
      m_rgb[at + 2] = static_cast<char>(Channel(pixel, image->blue_mask));
    }
}

Rgb Window_Pixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {1, 2, 3};
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 3;
  return {static_cast<unsigned char>(m_rgb[at]), static_cast<unsigned char>(m_rgb[at + 1]),
          static_cast<unsigned char>(m_rgb[at + 2])};
}

bool Window_Pixels::Has(const std::function<bool(Rgb)>& wanted) const {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x)
      if (wanted(At(x, y))) return true;
  return false;
}

std::size_t Window_Pixels::Count_Left_Of(int x, const std::function<bool(Rgb)>& wanted) const {
  std::size_t count = 0;
  // Columns below x, capped at the width, count; x of 0 or less counts none.
  for (int row = 0; row < m_height; ++row)
    for (int column = 0; column < std::min(x, m_width); ++column)
      if (wanted(At(column, row))) ++count;
  return count;
}

std::string Window_Pixels::Left_Of(int x) const {
  const size_t row_bytes = static_cast<size_t>(m_width) * 3;
  // Each row gives its first x pixels, with x clamped to 0..width: x = 2 on a 4-wide picture gives
  // 6 bytes a row.
  const size_t part = static_cast<size_t>(std::clamp(x, 0, m_width)) * 3;
  std::string pixels;
  for (size_t row = 0; row < static_cast<size_t>(m_height); ++row)
    pixels += m_rgb.substr(row * row_bytes, part);
  return pixels;
}

struct Screen_Cover::Connection {
  Display* display = nullptr;
  Window window = 0;
};

Screen_Cover::Screen_Cover(const Desktop& desktop) : m_connection(std::make_unique<Connection>()) {
  Display* display = XOpenDisplay(desktop.Display().c_str());
  if (display == nullptr) return;
  m_connection->display = display;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  XSetWindowAttributes attributes{};
  // Keeps the window manager from framing or moving the cover.
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
  m_connection->window =
      XCreateWindow(display, root, 0, 0, static_cast<unsigned>(screen.width),
                    static_cast<unsigned>(screen.height), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  // XFlush sends the requests now, since nothing else here makes Xlib send them.
  XMapRaised(display, m_connection->window);
  XFlush(display);
}

Screen_Cover::~Screen_Cover() {
  // The open failed, so there is nothing to undo.
  if (m_connection->display == nullptr) return;
  XDestroyWindow(m_connection->display, m_connection->window);
  XCloseDisplay(m_connection->display);
}

}  // namespace testing_support
