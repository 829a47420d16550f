#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "companion/title_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Frame_Period = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr char Caption[] = "Glyphpress";

// A window closed or destroyed by someone else must not end the run before the
// images are written and Tockward started.
int Ignore_X_Error(Display*, XErrorEvent*) { return 0; }

unsigned long Place(unsigned value, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return ((static_cast<unsigned long>(value) >> (8 - std::min(bits, 8))) << shift) & mask;
}

// The window is painted by a thread of its own, which alone talks to the X server
// once the window is made: it paints the last presented surface at each present
// and whenever the window system asks (mapped late, uncovered), also while the
// renderer is busy between two presents.
class Title_Window final : public Frame_Presenter {
 public:
  explicit Title_Window(Display* display) : m_display(display) {
    XSetErrorHandler(Ignore_X_Error);
    const int screen = DefaultScreen(display);
    m_visual = DefaultVisual(display, screen);
    const unsigned long black = BlackPixel(display, screen);
    m_window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, Surface::Width,
                                   Surface::Height, 0, black, black);
    XSelectInput(display, m_window, ExposureMask);
    XStoreName(display, m_window, Caption);
    XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Caption),
                    static_cast<int>(std::strlen(Caption)));
    XClassHint class_hint{const_cast<char*>("glyphpress"), const_cast<char*>(Caption)};
    XSetClassHint(display, m_window, &class_hint);
    XSizeHints size{};
    size.flags = PMinSize | PMaxSize;
    size.min_width = size.max_width = Surface::Width;
    size.min_height = size.max_height = Surface::Height;
    XSetWMNormalHints(display, m_window, &size);
    // Asking for the close message keeps the window manager from killing the connection.
    Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, m_window, &delete_window, 1);
    m_gc = XCreateGC(display, m_window, 0, nullptr);
    m_image = XCreateImage(display, m_visual, static_cast<unsigned>(DefaultDepth(display, screen)),
                           ZPixmap, 0, nullptr, Surface::Width, Surface::Height, 32, 0);
    if (m_image != nullptr) {
      m_image_bytes.resize(static_cast<size_t>(m_image->bytes_per_line) * Surface::Height);
      m_image->data = m_image_bytes.data();
    }
    XMapWindow(display, m_window);
    XFlush(display);
    m_next_frame = Clock::now() + Frame_Period;
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) == 0) m_painter = std::thread([this] { Serve(); });
  }

  ~Title_Window() override {
    if (m_painter.joinable()) {
      m_stop = true;
      Wake();
      m_painter.join();
    }
    for (const int fd : m_wake)
      if (fd >= 0) close(fd);
    if (m_image != nullptr) {
      m_image->data = nullptr;  // the bytes are ours
      XDestroyImage(m_image);
    }
    XFreeGC(m_display, m_gc);
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
  }

  Title_Window(const Title_Window&) = delete;
  Title_Window& operator=(const Title_Window&) = delete;

  void Present(const Surface& surface) override {
    std::this_thread::sleep_until(m_next_frame);
    m_next_frame = std::max(m_next_frame + Frame_Period, Clock::now());
    if (m_image == nullptr || !m_painter.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(m_image_mutex);
      const auto& pixels = surface.Pixels().pixels;
      for (int y = 0; y < Surface::Height; ++y)
        for (int x = 0; x < Surface::Width; ++x) {
          const std::uint8_t* p =
              pixels.data() +
              (static_cast<size_t>(y) * Surface::Width + static_cast<size_t>(x)) * 4;
          XPutPixel(m_image, x, y,
                    Place(p[0], m_visual->red_mask) | Place(p[1], m_visual->green_mask) |
                        Place(p[2], m_visual->blue_mask));
        }
    }
    Wake();
  }

 private:
  void Wake() const {
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &byte, 1);
  }

  // The painter thread: paints on every wake-up and on every exposure.
  void Serve() {
    pollfd waiting[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    bool paint = false;
    while (!m_stop) {
      while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // The last of a run of exposures; the whole surface is painted anyway.
        if (event.type == Expose && event.xexpose.count == 0) paint = true;
      }
      if (paint && m_image != nullptr) Paint();
      paint = false;
      if (poll(waiting, 2, -1) < 0) continue;
      if ((waiting[1].revents & POLLIN) != 0) {
        char drained[64];
        while (read(m_wake[0], drained, sizeof drained) > 0) {
        }
        paint = true;
      }
    }
  }

  void Paint() {
    const std::lock_guard<std::mutex> lock(m_image_mutex);
    XPutImage(m_display, m_window, m_gc, m_image, 0, 0, 0, 0, Surface::Width, Surface::Height);
    XFlush(m_display);
  }

  Display* m_display;
  Visual* m_visual = nullptr;
  Window m_window = 0;
  GC m_gc = nullptr;
  XImage* m_image = nullptr;
  std::vector<char> m_image_bytes;  // black until the first present
  std::mutex m_image_mutex;
  Clock::time_point m_next_frame;
  int m_wake[2] = {-1, -1};
  std::atomic<bool> m_stop = false;
  std::thread m_painter;
};

}  // namespace

std::unique_ptr<Frame_Presenter> Open_Title_Window() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return nullptr;
  Display* display = XOpenDisplay(name);
  if (display == nullptr) return nullptr;
  return std::make_unique<Title_Window>(display);
}
