#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <optional>
#include <utility>

#include "platform/frame_mapping.h"
#include "platform/frame_settling.h"
#include "platform/screen_monitors.h"

namespace {

using platform::Screen_Rect;

struct Centring {
  std::optional<Screen_Rect> beside;  // none: the monitor that messages go to
  Centring_Later later = Centring_Later::Again;
};

// What is done to one frame each time the window manager has mapped it; the frame's
// GTK widget owns it.
struct Frame_Settling {
  wxTopLevelWindow* frame = nullptr;
  std::function<void(const Frame_Decoration&)> sized;
  std::optional<Centring> centring;
  bool mapped = false;  // by the window manager, as its last map or unmap event said
  bool queued = false;
};

constexpr const char* Settling_Key = "tockward-frame-settling";

GdkWindow* X11_Window_Of(const wxTopLevelWindow& frame) {
  GtkWidget* widget = frame.GetHandle();
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  return window && GDK_IS_X11_WINDOW(window) ? window : nullptr;
}

// The window manager's _NET_FRAME_EXTENTS (left, right, top, bottom), read from the
// X server: the toolkit's copy of it may not have come in yet.
std::optional<Frame_Decoration> Reported_Decoration(const wxTopLevelWindow& frame) {
  GdkWindow* window = X11_Window_Of(frame);
  if (!window) return std::nullopt;
  GdkDisplay* display = gdk_window_get_display(window);
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left_over = 0;
  unsigned char* data = nullptr;
  const int status =
      XGetWindowProperty(xdisplay, gdk_x11_window_get_xid(window),
                         gdk_x11_get_xatom_by_name_for_display(display, "_NET_FRAME_EXTENTS"), 0, 4,
                         False, XA_CARDINAL, &type, &format, &count, &left_over, &data);
  std::optional<Frame_Decoration> decoration;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
    // Xlib hands 32-bit items over as longs.
    const auto* sides = reinterpret_cast<const long*>(data);
    decoration = Frame_Decoration{static_cast<int>(sides[0] + sides[1]),
                                  static_cast<int>(sides[2] + sides[3])};
  }
  if (data) XFree(data);
  return decoration;
}

void Place(wxTopLevelWindow& frame, const Centring& centring, const Frame_Decoration& decoration) {
  const auto monitors = platform::Screen_Monitors();
  const int monitor = centring.beside
                          ? platform::Monitor_Holding(monitors, *centring.beside)
                          : platform::Message_Monitor(monitors, platform::Pointer_Position());
  if (monitor < 0) return;
  const wxSize client = frame.GetClientSize();
  const platform::Screen_Point at = platform::Centred_Top_Left(
      monitors[monitor].work_area, client.x + decoration.width, client.y + decoration.height);
  const wxPoint placed(at.x, at.y);
  // The toolkit sends no move when it believes the frame is already there.
  frame.Move(placed + wxPoint(1, 0));
  frame.Move(placed);
}

void Settle(Frame_Settling& settling) {
  settling.queued = false;
  // Reading the decoration is a round trip to the X server, for each frame mapped.
  if (!settling.sized && !settling.centring) return;
  wxTopLevelWindow& frame = *settling.frame;
  const Frame_Decoration decoration = Current_Decoration(frame);
  if (settling.sized) settling.sized(decoration);
  if (settling.centring) Place(frame, *std::exchange(settling.centring, std::nullopt), decoration);
}

// The toolkit's own handling of the mapping, which takes in the window manager's
// frame, is over by the time the queued call runs.
void On_Mapped(void* data) {
  auto& settling = *static_cast<Frame_Settling*>(data);
  settling.mapped = true;
  if (settling.queued) return;
  settling.queued = true;
  // Dropped, never run, when the frame is destroyed first.
  settling.frame->CallAfter([&settling] { Settle(settling); });
}

gboolean On_Unmap_Event(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<Frame_Settling*>(data)->mapped = false;
  return FALSE;  // let GTK handle the event too
}

void Free_Settling(gpointer settling) { delete static_cast<Frame_Settling*>(settling); }

Frame_Settling* Known_Settling(const wxTopLevelWindow& frame) {
  GtkWidget* widget = frame.GetHandle();
  return widget ? static_cast<Frame_Settling*>(g_object_get_data(G_OBJECT(widget), Settling_Key))
                : nullptr;
}

// Made on first use, when the frame exists but has not been shown yet.
Frame_Settling* Settling_Of(wxTopLevelWindow& frame) {
  if (Frame_Settling* known = Known_Settling(frame)) return known;
  GtkWidget* widget = frame.GetHandle();
  if (!widget) return nullptr;
  auto* settling = new Frame_Settling;
  settling->frame = &frame;
  settling->mapped = gtk_widget_get_mapped(widget);
  // The widget owns it from here, and its handlers go with the widget.
  g_object_set_data_full(G_OBJECT(widget), Settling_Key, settling, &Free_Settling);
  Notify_Each_Mapping(frame, &On_Mapped, settling);
  g_signal_connect(widget, "unmap-event", G_CALLBACK(&On_Unmap_Event), settling);
  return settling;
}

void Centre(wxTopLevelWindow& frame, const Centring& centring) {
  Frame_Settling* settling = Settling_Of(frame);
  Place(frame, centring, Current_Decoration(frame));
  if (!settling) return;
  // A frame the window manager has mapped already reports its decoration now.
  const bool settled = settling->mapped && !settling->queued;
  if (centring.later == Centring_Later::Not_Again || settled)
    settling->centring.reset();
  else
    settling->centring = centring;
}

}  // namespace

void Size_By_Decoration(wxTopLevelWindow& frame,
                        std::function<void(const Frame_Decoration&)> sized) {
  if (Frame_Settling* settling = Settling_Of(frame)) settling->sized = std::move(sized);
}

void Keep_Outer_Size(wxTopLevelWindow& frame) {
  const wxSize outer = frame.GetSize();
  Size_By_Decoration(frame, [&frame, outer](const Frame_Decoration& decoration) {
    frame.SetClientSize(outer.x - decoration.width, outer.y - decoration.height);
  });
}

void Centre_On_Message_Monitor(wxTopLevelWindow& frame, Centring_Later later) {
  Centre(frame, {std::nullopt, later});
}

void Centre_On_Monitor_Of(wxTopLevelWindow& frame, const wxRect& beside, Centring_Later later) {
  Centre(frame, {Screen_Rect{beside.x, beside.y, beside.width, beside.height}, later});
}

void Forget_Centring(wxTopLevelWindow& frame) {
  if (Frame_Settling* settling = Known_Settling(frame)) settling->centring.reset();
}

Frame_Decoration Current_Decoration(const wxTopLevelWindow& frame) {
  if (const auto reported = Reported_Decoration(frame)) return *reported;
  const wxSize outer = frame.GetSize(), client = frame.GetClientSize();
  return {outer.x - client.x, outer.y - client.y};
}

wxRect Message_Monitor_Area() {
  const auto monitors = platform::Screen_Monitors();
  const int monitor = platform::Message_Monitor(monitors, platform::Pointer_Position());
  if (monitor < 0) return {wxPoint(0, 0), wxGetDisplaySize()};
  const Screen_Rect& area = monitors[monitor].work_area;
  return {area.x, area.y, area.width, area.height};
}
