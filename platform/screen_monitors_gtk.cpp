/*
 * Reports monitors and the pointer position from GDK, with RandR deciding whether any monitor was
 * made primary. A shared Held_Layout counts the live Held_Screen_Layout objects. While that count
 * is above zero, each query reads once and returns its cached answer after that. When the last
 * holder ends, the cache is reset, so the next hold reads afresh.
 */
#include <X11/extensions/Xrandr.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <optional>

#include "platform/screen_monitors.h"

namespace platform {
namespace {

struct Held_Layout {
  // Live Held_Screen_Layout objects; answers are cached only while this is above zero.
  int holders = 0;
  std::optional<std::vector<Monitor_Area>> monitors;
  std::optional<Screen_Point> pointer;
};

Held_Layout& Held() {
  static Held_Layout held;
  return held;
}

Screen_Rect Rect_Of(const GdkRectangle& rectangle) {
  return {rectangle.x, rectangle.y, rectangle.width, rectangle.height};
}

// GDK calls the first monitor primary when the user made none so; RandR tells.
bool Has_Primary_Output(GdkDisplay* display) {
  // On a display other than X11, GDK's own primary flag is taken as it stands.
  if (!GDK_IS_X11_DISPLAY(display)) return true;
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  return XRRGetOutputPrimary(xdisplay, DefaultRootWindow(xdisplay)) != None;
}

std::vector<Monitor_Area> Monitors_Now() {
  std::vector<Monitor_Area> monitors;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return monitors;
  // Asked once for all monitors rather than once for each.
  const bool primary_chosen = Has_Primary_Output(display);
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle bounds{}, work_area{};
    gdk_monitor_get_geometry(monitor, &bounds);
    gdk_monitor_get_workarea(monitor, &work_area);
    monitors.push_back(
        {Rect_Of(bounds), Rect_Of(work_area), primary_chosen && gdk_monitor_is_primary(monitor)});
  }
  return monitors;
}

Screen_Point Pointer_Now() {
  // Stays as Screen_Point's default when there is no display, seat or pointer.
  Screen_Point at;
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (pointer) gdk_device_get_position(pointer, nullptr, &at.x, &at.y);
  return at;
}

}  // namespace

std::vector<Monitor_Area> Screen_Monitors() {
  Held_Layout& held = Held();
  if (held.holders == 0) return Monitors_Now();
  if (!held.monitors) held.monitors = Monitors_Now();
  return *held.monitors;
}

Screen_Point Pointer_Position() {
  Held_Layout& held = Held();
  if (held.holders == 0) return Pointer_Now();
  if (!held.pointer) held.pointer = Pointer_Now();
  return *held.pointer;
}

Held_Screen_Layout::Held_Screen_Layout() { ++Held().holders; }

Held_Screen_Layout::~Held_Screen_Layout() {
  // Clears the count and both cached answers together, so a later holder reads anew.
  if (--Held().holders == 0) Held() = Held_Layout{};
}

}  // namespace platform
