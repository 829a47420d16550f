#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <optional>
#include <utility>

#include "platform/decorated_size.h"
#include "platform/frame_mapping.h"
#include "platform/frame_settling.h"
#include "platform/screen_monitors.h"

namespace {

using platform::Screen_Rect;

struct Centring {
  std::optional<Screen_Rect> beside;  // none: the monitor that messages go to
  Centring_Later later = Centring_Later::Again;
};

// What is done to one frame each time the window manager has mapped it or reported
// its decoration anew; the frame's GTK widget owns it.
struct Frame_Settling {
  wxTopLevelWindow* frame = nullptr;
  std::function<void(const Frame_Decoration&)> sized;
  std::optional<wxSize> sized_client;  // the client size the last sizing left
  std::optional<Centring> centring;
  // Centred at a mapping before the window manager reported the decoration: the
  // report, when it comes, centres it again.
  bool centred_unreported = false;
  bool mapped = false;  // by the window manager, as its last map or unmap event said
  bool queued = false;
};

enum class Settle_Cause { Mapped, Reported };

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

bool Toolkit_Knows(const wxTopLevelWindow& frame, const Frame_Decoration& decoration) {
  const wxSize outer = frame.GetSize(), client = frame.GetClientSize();
  return outer.x - client.x == decoration.width && outer.y - client.y == decoration.height;
}

// A frame resized since it was last sized is the user's size: it stays. A frame whose
// decoration the toolkit took in late, after the mapping, is asked for its size anew:
// GTK may otherwise keep a frame of fixed size at a width of its own (1 px, seen
// under fluxbox), which the toolkit does not know of.
void Size_Again(Frame_Settling& settling, const Frame_Decoration& decoration, bool late) {
  wxTopLevelWindow& frame = *settling.frame;
  if (settling.sized_client && frame.GetClientSize() != *settling.sized_client) return;
  settling.sized(decoration);
  const wxSize client = frame.GetClientSize();
  if (late) {
    // The toolkit sends no resize when it believes the frame has that size already.
    frame.SetClientSize(client + wxSize(1, 0));
    frame.SetClientSize(client);
  }
  settling.sized_client = client;
}

// A centring waits for the decoration that the window manager reports; when it maps
// the frame and reports none even later, the centring by the toolkit's estimate stands.
void Centre_Again(Frame_Settling& settling, const Frame_Decoration& decoration, bool reported,
                  Settle_Cause cause) {
  const bool awaited = std::exchange(settling.centred_unreported, false);
  if (!settling.centring || (cause == Settle_Cause::Mapped && awaited)) {
    settling.centring.reset();
    return;
  }
  Place(*settling.frame, *settling.centring, decoration);
  if (reported)
    settling.centring.reset();
  else
    settling.centred_unreported = true;
}

void Queue_Settling(Frame_Settling& settling, Settle_Cause cause, bool waited = false);

void Settle(Frame_Settling& settling, Settle_Cause cause, bool waited) {
  settling.queued = false;
  // Reading the decoration is a round trip to the X server, for each frame mapped.
  if (!settling.sized && !settling.centring) return;
  wxTopLevelWindow& frame = *settling.frame;
  const std::optional<Frame_Decoration> reported = Reported_Decoration(frame);
  // A report that the toolkit has yet to take in is on its way to it. Resized by the
  // toolkit's older guess and at once again as it takes the report in, a frame of
  // fixed size may lose its width in GTK; so this waits for the toolkit, once.
  if (reported && !waited && !Toolkit_Knows(frame, *reported)) {
    Queue_Settling(settling, cause, true);
    return;
  }
  // Without a report the toolkit's estimate sizes the frame, as it made it.
  if (settling.sized && reported)
    Size_Again(settling, *reported, waited || cause == Settle_Cause::Reported);
  Centre_Again(settling, reported ? *reported : Current_Decoration(frame), reported.has_value(),
               cause);
}

// The toolkit's own handling of the mapping or the report, which takes in the window
// manager's frame, is over by the time the queued call runs.
void Queue_Settling(Frame_Settling& settling, Settle_Cause cause, bool waited) {
  if (settling.queued) return;
  settling.queued = true;
  // Dropped, never run, when the frame is destroyed first.
  settling.frame->CallAfter([&settling, cause, waited] { Settle(settling, cause, waited); });
}

void On_Mapped(void* data) {
  auto& settling = *static_cast<Frame_Settling*>(data);
  settling.mapped = true;
  Queue_Settling(settling, Settle_Cause::Mapped);
}

// Some window managers (fluxbox) report the frame only after they have mapped it.
gboolean On_Property_Event(GtkWidget*, GdkEventProperty* event, gpointer data) {
  auto& settling = *static_cast<Frame_Settling*>(data);
  if (settling.mapped && event->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"))
    Queue_Settling(settling, Settle_Cause::Reported);
  return FALSE;  // let GTK and the toolkit handle the event too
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
  gtk_widget_add_events(widget, GDK_PROPERTY_CHANGE_MASK);
  g_signal_connect(widget, "property-notify-event", G_CALLBACK(&On_Property_Event), settling);
  return settling;
}

void Centre(wxTopLevelWindow& frame, const Centring& centring) {
  Frame_Settling* settling = Settling_Of(frame);
  Place(frame, centring, Current_Decoration(frame));
  if (!settling) return;
  // A frame the window manager has mapped already reports its decoration now.
  const bool settled = settling->mapped && !settling->queued;
  settling->centred_unreported = false;
  if (centring.later == Centring_Later::Not_Again || settled)
    settling->centring.reset();
  else
    settling->centring = centring;
}

}  // namespace

void Size_By_Decoration(wxTopLevelWindow& frame,
                        std::function<void(const Frame_Decoration&)> sized) {
  Frame_Settling* settling = Settling_Of(frame);
  if (!settling) return;
  settling->sized = std::move(sized);
  settling->sized_client.reset();
}

void Keep_Outer_Size(wxTopLevelWindow& frame, std::function<wxSize()> least_client) {
  const wxSize outer = frame.GetSize();
  Size_By_Decoration(frame, [&frame, outer, least_client = std::move(least_client)](
                                const Frame_Decoration& decoration) {
    const wxSize least = least_client();
    const platform::Pixel_Size client = platform::Client_Within_Outer(
        {outer.x, outer.y}, {decoration.width, decoration.height}, {least.x, least.y});
    frame.SetClientSize(client.width, client.height);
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
