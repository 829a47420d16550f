#pragma once

#include <vector>

#include "platform/monitor_geometry.h"

namespace platform {

/// The monitors of the toolkit's display as the window system reports them now;
/// none is primary when the user has made none so.
std::vector<Monitor_Area> Screen_Monitors();

/// Where the pointer stands on the screen now.
Screen_Point Pointer_Position();

/// While one lives, Screen_Monitors and Pointer_Position answer what they first read:
/// for frames made in one go before the event loop runs again, each of which would ask
/// the X server anew.
class Held_Screen_Layout {
 public:
  Held_Screen_Layout();
  ~Held_Screen_Layout();
  Held_Screen_Layout(const Held_Screen_Layout&) = delete;
  Held_Screen_Layout& operator=(const Held_Screen_Layout&) = delete;
};

}  // namespace platform
