#pragma once

#include <vector>

#include "platform/monitor_geometry.h"

namespace platform {

/// The monitors of the toolkit's display as the window system reports them now;
/// none is primary when the user has made none so.
std::vector<Monitor_Area> Screen_Monitors();

/// Where the pointer stands on the screen now.
Screen_Point Pointer_Position();

}  // namespace platform
