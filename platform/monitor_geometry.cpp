/*
 * Picks a monitor for a window and centres a rectangle in a work area, from plain rectangles
 * alone. Message_Monitor and Monitor_Holding both fall back on Nearest_To, which ranks monitors by
 * the squared distance from a point to their bounds; areas and squared distances are taken in 64
 * bits.
 */
#include "platform/monitor_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

std::int64_t Overlap(const Screen_Rect& a, const Screen_Rect& b) {
  const std::int64_t width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const std::int64_t height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Rectangles that only touch or lie apart give a side of zero or less and count as no overlap.
  return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance from the point to the nearest point of the rectangle: 0 inside.
std::int64_t Distance_To(const Screen_Rect& rect, Screen_Point point) {
  const auto axis = [](int at, int start, int length) -> std::int64_t {
    if (at < start) return start - at;
    // The last pixel inside is start + length - 1: for start 0, length 1920 and x 1925 the
    // distance is 6.
    if (at >= start + length) return at - (start + length - 1);
    return 0;
  };
  const std::int64_t dx = axis(point.x, rect.x, rect.width);
  const std::int64_t dy = axis(point.y, rect.y, rect.height);
  return dx * dx + dy * dy;
}

int Nearest_To(const std::vector<Monitor_Area>& monitors, Screen_Point point) {
  int nearest = -1;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
    const std::int64_t distance = Distance_To(monitors[i].bounds, point);
    // Strict less keeps the first of equally near monitors; an empty list leaves -1.
    if (distance < best) best = distance, nearest = i;
  }
  return nearest;
}

int Centred_Start(int area_start, int area_length, int length) {
  // For an area from 0, 1920 long, and a length of 800: 0 + (1920 - 800) / 2 = 560.
  return length >= area_length ? area_start : area_start + (area_length - length) / 2;
}

}  // namespace

int Message_Monitor(const std::vector<Monitor_Area>& monitors, Screen_Point pointer) {
  for (int i = 0; i < static_cast<int>(monitors.size()); ++i)
    if (monitors[i].primary) return i;
  return Nearest_To(monitors, pointer);
}

int Monitor_Holding(const std::vector<Monitor_Area>& monitors, const Screen_Rect& outer) {
  int holding = -1;
  std::int64_t most = 0;
  for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
    const std::int64_t overlap = Overlap(monitors[i].bounds, outer);
    if (overlap > most) most = overlap, holding = i;
  }
  if (holding >= 0) return holding;
  return Nearest_To(monitors, {outer.x + outer.width / 2, outer.y + outer.height / 2});
}

Screen_Point Centred_Top_Left(const Screen_Rect& area, int width, int height) {
  return {Centred_Start(area.x, area.width, width), Centred_Start(area.y, area.height, height)};
}

}  // namespace platform
