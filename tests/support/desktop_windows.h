#pragma once

// What the window system shows on a desktop, read with the X tools.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/desktop.h"

namespace testing_support {

/// Ids of the mapped windows whose title matches the regular expression exactly.
std::vector<std::string> Find_Windows(const Desktop& desktop, const std::string& title_regex);
/// Waits for at least one such window; its ids, or none after the timeout.
std::vector<std::string> Wait_For_Windows(const Desktop& desktop, const std::string& title_regex,
                                          std::chrono::milliseconds timeout = 30s);

/// Waits until exactly one such window is shown (a frame pair may show both of its
/// frames for a moment while it is built); its id, or "" after the timeout.
std::string Wait_For_Window(const Desktop& desktop, const std::string& title_regex,
                            std::chrono::milliseconds timeout = 30s);

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};
/// The window's outer position and inner size, as xdotool reports them.
Geometry Window_Geometry(const Desktop& desktop, const std::string& window);
/// The window's place and size with the window manager's frame around it, as the X
/// server has them now.
Geometry Outer_Geometry(const Desktop& desktop, const std::string& window);
/// Where the window manager put the window's outer top-left corner; -99999 for a
/// coordinate the X server did not report.
std::pair<int, int> Outer_Position(const Desktop& desktop, const std::string& window);
/// xprop's value text of one property of a window ("" when it has none).
std::string Window_Property(const Desktop& desktop, const std::string& window,
                            const std::string& property);
/// The window manager keeps the window above the others.
bool Above(const Desktop& desktop, const std::string& window);
/// Clicks at a point relative to the window's top-left corner.
void Click(const Desktop& desktop, const std::string& window, int x, int y, int button = 1);
/// Presses the keys (xdotool's names) once the window manager has made the window the
/// active one, since keys pressed before then go to whichever window had the focus;
/// false, and nothing pressed, when it was not made active within the timeout.
bool Press_Keys_In(const Desktop& desktop, const std::string& window,
                   const std::vector<std::string>& keys, std::chrono::milliseconds timeout = 30s);

}  // namespace testing_support
