#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/window.h>

#include "platform/window_drawing.h"

bool platform::Draw_Now(wxWindow& window, const wxBitmap& picture) {
  GdkWindow* target = window.GTKGetDrawingWindow();
  // Only an X window keeps what is drawn on it between paints.
  if (!target || !GDK_IS_X11_WINDOW(target) || !gdk_window_is_viewable(target)) return false;
  // GDK's replacement opens a frame of the paint cycle with its own buffer, the very
  // cost drawing at once saves.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  cairo_t* context = gdk_cairo_create(target);
  G_GNUC_END_IGNORE_DEPRECATIONS
  picture.Draw(context, 0, 0, false);
  cairo_destroy(context);
  return true;
}
