#include <cairo.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <utility>
#include <vector>

#include "platform/kept_picture.h"

namespace {

GdkWindow* X_Window_Of(const wxWindow* window) {
  GdkWindow* drawn = window ? window->GTKGetDrawingWindow() : nullptr;
  return drawn && GDK_IS_X11_WINDOW(drawn) ? drawn : nullptr;
}

// Copies the source, its top-left corner at (source_x, source_y), into the rectangle
// with its pixels as they are: nothing here is translucent.
void Copy_Into(cairo_t* context, cairo_surface_t* source, int source_x, int source_y, int x, int y,
               int width, int height) {
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context, source, source_x, source_y);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
  cairo_rectangle(context, x, y, width, height);
  cairo_fill(context);
}

}  // namespace

platform::Kept_Picture::Kept_Picture(const wxWindow* window, int width, int height)
    : m_width(width), m_height(height) {
  if (GdkWindow* beside = X_Window_Of(window))
    m_surface = gdk_window_create_similar_surface(beside, CAIRO_CONTENT_COLOR, width, height);
  else
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  m_context = cairo_create(m_surface);
}

platform::Kept_Picture::~Kept_Picture() {
  if (m_context) cairo_destroy(m_context);
  if (m_surface) cairo_surface_destroy(m_surface);
}

platform::Kept_Picture::Kept_Picture(Kept_Picture&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)),
      m_context(std::exchange(other.m_context, nullptr)),
      m_width(other.m_width),
      m_height(other.m_height) {}

platform::Kept_Picture& platform::Kept_Picture::operator=(Kept_Picture&& other) noexcept {
  std::swap(m_surface, other.m_surface);
  std::swap(m_context, other.m_context);
  std::swap(m_width, other.m_width);
  std::swap(m_height, other.m_height);
  return *this;
}

bool platform::Kept_Picture::Kept_On_Server(const wxWindow* window) {
  return X_Window_Of(window) != nullptr;
}

void platform::Kept_Picture::Put_Pixels(const std::uint8_t* rgb, int width, int height, int x,
                                        int y) {
  if (width <= 0 || height <= 0) return;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride / 4) * height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column, rgb += 3)
      pixels[static_cast<std::size_t>(row) * (stride / 4) + column] =
          std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height, stride);
  Copy_Into(m_context, source, x, y, x, y, width, height);
  // The context lets go of the pixels, which end with this call.
  cairo_set_source_rgb(m_context, 0, 0, 0);
  cairo_surface_destroy(source);
}

void platform::Kept_Picture::Put_Part(const Kept_Picture& from, int from_x, int from_y, int width,
                                      int height, int x, int y) {
  if (width <= 0 || height <= 0) return;
  Copy_Into(m_context, from.m_surface, x - from_x, y - from_y, x, y, width, height);
}

void platform::Kept_Picture::Put(const Kept_Picture& from, int x, int y) {
  Put_Part(from, 0, 0, from.m_width, from.m_height, x, y);
}

void platform::Kept_Picture::Draw_On(wxDC& dc) const {
  // Every device context of the toolkit's GTK 3 port draws through cairo.
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  auto* context = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
  if (!context) return;
  cairo_save(context);
  Copy_Into(context, m_surface, 0, 0, 0, 0, m_width, m_height);
  cairo_restore(context);
}

bool platform::Kept_Picture::Draw_Now(wxWindow& window) const {
  GdkWindow* target = X_Window_Of(&window);
  // Only an X window keeps what is drawn on it between paints.
  if (!target || !gdk_window_is_viewable(target)) return false;
  // GDK's replacement opens a frame of the paint cycle with a buffer of its own, the
  // very cost that drawing at once saves.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  cairo_t* context = gdk_cairo_create(target);
  G_GNUC_END_IGNORE_DEPRECATIONS
  Copy_Into(context, m_surface, 0, 0, 0, 0, m_width, m_height);
  cairo_destroy(context);
  return true;
}
