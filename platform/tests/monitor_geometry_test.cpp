/*
 * Table tests for the monitor geometry helpers: which monitor shows a message, which monitor holds
 * a window, and where a box of a given size sits when centred in an area. With no monitors, both
 * index functions answer -1.
 */
#include "platform/monitor_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Monitor_Area;
using platform::Screen_Point;
using platform::Screen_Rect;

// Gives both of a Monitor_Area's rectangles the same bounds, so these tests never tell the two
// apart.
Monitor_Area Monitor(int x, int y, int width, int height, bool primary = false) {
  return {{x, y, width, height}, {x, y, width, height}, primary};
}

// A 1280 x 800 laptop at the left, a 2560 x 1600 monitor at its right.
const Monitor_Area Laptop = Monitor(0, 0, 1280, 800);
const Monitor_Area Large = Monitor(1280, 0, 2560, 1600);

Monitor_Area Primary(Monitor_Area monitor) {
  monitor.primary = true;
  return monitor;
}

TEST(message_monitor, is_the_primary_one_else_the_one_holding_or_nearest_the_pointer) {
  struct Case {
    std::string name;
    std::vector<Monitor_Area> monitors;
    Screen_Point pointer;
    int expected;
  };
  // A primary monitor wins wherever the pointer is. Without one, (100, 1500) lies 700 below the
  // laptop and 1180 left of the large monitor, so the answer is 0; (1270, 1500) lies only 10 left
  // of the large one, so the answer is 1.
  const Case cases[] = {
      {"primary at the right", {Laptop, Primary(Large)}, {10, 10}, 1},
      {"primary at the left", {Primary(Laptop), Large}, {2000, 10}, 0},
      {"none primary: the pointer's", {Laptop, Large}, {2000, 900}, 1},
      {"none primary, pointer on the left", {Laptop, Large}, {0, 0}, 0},
      // Below the laptop, where no monitor shows anything.
      {"none primary, pointer on none", {Laptop, Large}, {100, 1500}, 0},
      {"none primary, pointer nearer the right", {Laptop, Large}, {1270, 1500}, 1},
      {"no monitor", {}, {0, 0}, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Message_Monitor(c.monitors, c.pointer), c.expected) << c.name;
}

TEST(monitor_holding, is_the_one_with_most_of_the_window_else_the_nearest) {
  struct Case {
    std::string name;
    Screen_Rect outer;
    int expected;
  };
  const std::vector<Monitor_Area> monitors{Laptop, Primary(Large)};
  // The window at x 1100 shows 180 of its 300 columns on the laptop and 120 on the large monitor;
  // at 1200 the split is 80 and 220. The window at (1200, 1000) misses the laptop but overlaps the
  // large monitor by 220 × 150. The empty rectangle overlaps nothing, so its answer comes from
  // nearness alone.
  const Case cases[] = {
      {"whole on the laptop", {100, 100, 332, 80}, 0},
      {"whole on the large one", {2000, 700, 300, 150}, 1},
      {"more on the laptop", {1100, 100, 300, 150}, 0},
      {"more on the large one", {1200, 100, 300, 150}, 1},
      {"below the laptop: nearest to its centre", {200, 1000, 300, 150}, 0},
      {"below the laptop, near the seam", {1200, 1000, 300, 150}, 1},
      {"left of every monitor", {-500, 300, 300, 150}, 0},
      {"empty rectangle inside the large one", {3000, 500, 0, 0}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Monitor_Holding(monitors, c.outer), c.expected) << c.name;
  EXPECT_EQ(platform::Monitor_Holding({}, {0, 0, 10, 10}), -1);
}

TEST(centred_top_left, centres_the_outer_size_in_the_area) {
  struct Case {
    std::string name;
    Screen_Rect area;
    int width, height;
    Screen_Point expected;
  };
  // Each top left is the area's origin plus half the spare room, rounded down: 1280 + (2560 - 300)
  // / 2 = 2410, and (1280 - 301) / 2 = 489. A box larger than the area is not moved before the
  // area's edge: the 3000-wide box starts at 1280, not at 1060.
  const Case cases[] = {
      {"alert on the large monitor", {1280, 0, 2560, 1600}, 300, 150, {2410, 725}},
      {"alert on the laptop", {0, 0, 1280, 800}, 300, 150, {490, 325}},
      {"odd remainder rounds down", {0, 0, 1280, 800}, 301, 151, {489, 324}},
      {"work area below a panel", {0, 32, 1280, 768}, 400, 200, {440, 316}},
      {"monitor above and left of the origin", {-1280, -800, 1280, 800}, 300, 150, {-790, -475}},
      {"wider than the area: left edges meet", {1280, 0, 2560, 1600}, 3000, 150, {1280, 725}},
      {"taller than the area: top edges meet", {0, 0, 1280, 800}, 300, 900, {490, 0}},
  };
  for (const Case& c : cases) {
    const Screen_Point at = platform::Centred_Top_Left(c.area, c.width, c.height);
    EXPECT_EQ(at.x, c.expected.x) << c.name;
    EXPECT_EQ(at.y, c.expected.y) << c.name;
  }
}

}  // namespace
