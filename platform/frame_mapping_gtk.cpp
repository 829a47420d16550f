#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include "platform/frame_mapping.h"

// The toolkit's own SetTransparent draws through an alpha visual that must be
// chosen before the first Show, so it cannot follow the slider of a shown frame;
// GTK's widget opacity becomes the window's _NET_WM_WINDOW_OPACITY, which the
// compositing manager honours at any time. The toolkit's show event comes with
// the request to map, not with the mapping, so the map event is taken from GTK.
// The toolkit's own idea of a frame's position is sometimes its client origin,
// so the outer corner is asked of the window system.

namespace {

struct Mapping_Callback {
  void (*mapped)(void*);
  void* data;
};

gboolean On_Map_Event(GtkWidget*, GdkEvent*, gpointer callback) {
  const auto* call = static_cast<const Mapping_Callback*>(callback);
  call->mapped(call->data);
  return FALSE;  // let GTK handle the event too
}

void Free_Callback(gpointer callback, GClosure*) {
  delete static_cast<Mapping_Callback*>(callback);
}

}  // namespace

void Notify_Each_Mapping(wxTopLevelWindow& frame, void (*mapped)(void* data), void* data) {
  GtkWidget* widget = frame.GetHandle();
  if (!widget) return;
  // GTK owns the callback from here and frees it with the widget.
  g_signal_connect_data(widget, "map-event", G_CALLBACK(&On_Map_Event),
                        new Mapping_Callback{mapped, data}, &Free_Callback, GConnectFlags{});
}

// GTK drops a value it already holds, and one set before the window exists never
// reaches it; a neighbouring value first makes every call count.
void Apply_Window_Opacity(wxTopLevelWindow& frame, int alpha) {
  GtkWidget* widget = frame.GetHandle();
  if (!widget) return;
  gtk_widget_set_opacity(widget, (alpha == 255 ? 254 : alpha + 1) / 255.0);
  gtk_widget_set_opacity(widget, alpha / 255.0);
}

bool Outer_Position_On_Screen(const wxTopLevelWindow& frame, int& x, int& y) {
  GtkWidget* widget = frame.GetHandle();
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  if (!window) return false;
  GdkRectangle outer{};
  gdk_window_get_frame_extents(window, &outer);
  x = outer.x;
  y = outer.y;
  return true;
}
