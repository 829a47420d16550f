#pragma once

#include <cstdint>

class wxDC;
class wxWindow;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

/// A picture kept where a window's pixels are: on the X server for a window that has its
/// X window, so that moving the picture and putting it on the window cost the program next
/// to nothing; in memory for one that has none yet.
class Kept_Picture {
 public:
  /// Width x height pixels, black, kept for window (in memory for none).
  Kept_Picture(const wxWindow* window, int width, int height);
  ~Kept_Picture();
  Kept_Picture(Kept_Picture&& other) noexcept;
  Kept_Picture& operator=(Kept_Picture&& other) noexcept;
  Kept_Picture(const Kept_Picture&) = delete;
  Kept_Picture& operator=(const Kept_Picture&) = delete;

  /// Whether a picture made for window now is kept on the X server.
  static bool Kept_On_Server(const wxWindow* window);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// Width x height pixels, three bytes each (red, green, blue) row by row, at (x, y).
  void Put_Pixels(const std::uint8_t* rgb, int width, int height, int x, int y);
  /// The part of from at (from_x, from_y), width x height pixels, at (x, y); from may be
  /// this picture only if the two places do not overlap.
  void Put_Part(const Kept_Picture& from, int from_x, int from_y, int width, int height, int x,
                int y);
  /// The whole of from with its top-left corner at (x, y), clipped to this picture.
  void Put(const Kept_Picture& from, int x, int y);
  /// On dc, top-left corner at its origin.
  void Draw_On(wxDC& dc) const;
  /// On the window's client area at once, outside any paint; false when the window
  /// cannot be drawn on that way now (not viewable, or a backend that shows only what a
  /// paint draws).
  bool Draw_Now(wxWindow& window) const;

 private:
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_context = nullptr;  // kept: making one for each step costs more than the step
  int m_width = 0;
  int m_height = 0;
};

}  // namespace platform
