/*
 * Clicks a button on an alert through xdotool, after activating its window, and then waits up to
 * 20 seconds until no window of that title is left.
 */
#include "tests/program/alert_presses.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/program/tray_menu.h"

namespace program_test {

bool Press_Alert_Button(const Desktop& desktop, const std::string& title, int button_x) {
  const std::string window = Wait_For_Window(desktop, title);
  EXPECT_FALSE(window.empty()) << title << " did not open";
  if (window.empty()) return false;
  desktop.Run({"xdotool", "windowactivate", "--sync", window});
  const int added = std::max(Outer_Geometry(desktop, window).width - 300, 0);
  // The click lands 20 pixels right of the button's left edge and 12 below the button row's top at
  // 55; a frame 340 wide gives added 40, so x is 112 + 20 + 20 = 152.
  Click_Afresh(desktop, window, button_x + added / 2 + 20, 55 + 12);
  const bool closed = Wait_Until([&] { return Find_Windows(desktop, title).empty(); }, 20s);
  EXPECT_TRUE(closed) << title << " stays open";
  return closed;
}

}  // namespace program_test
