#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <algorithm>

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
  bool once = false;
  unsigned long handler = 0;
};

gboolean On_Map_Event(GtkWidget* widget, GdkEvent*, gpointer callback) {
  const auto* call = static_cast<const Mapping_Callback*>(callback);
  call->mapped(call->data);
  // GTK frees the callback once the emission is over; it is not touched after this.
  if (call->once) g_signal_handler_disconnect(widget, call->handler);
  return FALSE;  // let GTK handle the event too
}

void Free_Callback(gpointer callback, GClosure*) {
  delete static_cast<Mapping_Callback*>(callback);
}

void Connect_Map_Event(wxTopLevelWindow& frame, void (*mapped)(void*), void* data, bool once) {
  GtkWidget* widget = frame.GetHandle();
  if (!widget) return;
  // GTK owns the callback from here and frees it with the widget or the handler.
  auto* callback = new Mapping_Callback{mapped, data, once};
  callback->handler = g_signal_connect_data(widget, "map-event", G_CALLBACK(&On_Map_Event),
                                            callback, &Free_Callback, GConnectFlags{});
}

// The toolkit's own centring goes by its idea of the frame's size, which is not
// yet right when the frame is first mapped; the window system's outer size is,
// once the toolkit has taken in the window manager's frame after the mapping.
void Centre_By_Outer_Size(wxTopLevelWindow& frame) {
  GdkWindow* window = gtk_widget_get_window(frame.GetHandle());
  if (!window) return;
  GdkRectangle outer{};
  gdk_window_get_frame_extents(window, &outer);
  // Before the window manager has framed it, the window system has only a stand-in.
  const wxSize size(std::max(outer.width, frame.GetSize().x),
                    std::max(outer.height, frame.GetSize().y));
  const wxSize screen = wxGetDisplaySize();
  const wxPoint centred((screen.x - size.x) / 2, (screen.y - size.y) / 2);
  // The toolkit sends no move when it believes the frame is already there.
  frame.Move(centred + wxPoint(1, 0));
  frame.Move(centred);
}

void Centre_Again(void* data) {
  auto& frame = *static_cast<wxTopLevelWindow*>(data);
  frame.CallAfter([&frame] { Centre_By_Outer_Size(frame); });
}

}  // namespace

void Notify_Each_Mapping(wxTopLevelWindow& frame, void (*mapped)(void* data), void* data) {
  Connect_Map_Event(frame, mapped, data, false);
}

void Centre_Now_And_When_Mapped(wxTopLevelWindow& frame) {
  frame.Centre(wxBOTH);
  Connect_Map_Event(frame, &Centre_Again, &frame, true);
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
