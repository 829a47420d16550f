#pragma once

#include <vector>

// Which monitor of a screen with several a window belongs on, and where it stands
// there, worked out without a display.

namespace platform {

struct Screen_Point {
  int x = 0, y = 0;
};

struct Screen_Rect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Screen_Rect&) const = default;
};

struct Monitor_Area {
  Screen_Rect bounds;     ///< the whole monitor
  Screen_Rect work_area;  ///< what windows may take: the monitor less the panels on it
  bool primary = false;
};

/// The monitor that messages go to: the primary one; when none is, the one holding
/// the pointer, or the one nearest to it. -1 when there is no monitor.
int Message_Monitor(const std::vector<Monitor_Area>& monitors, Screen_Point pointer);

/// The monitor a window's outer rectangle stands on: the one holding most of it;
/// when it is on none, the one nearest to its centre. -1 when there is no monitor.
int Monitor_Holding(const std::vector<Monitor_Area>& monitors, const Screen_Rect& outer);

/// The top-left corner that centres an outer rectangle of that size in the area. A
/// rectangle larger than the area keeps its top or left edge on the area's, so that
/// its title bar can still be reached.
Screen_Point Centred_Top_Left(const Screen_Rect& area, int width, int height);

}  // namespace platform
