#pragma once

#include <wx/gdicmn.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/desktop_windows.h"

namespace windows_test {

/// The desktop the in-process toolkit draws on (Xvfb, openbox, xcompmgr).
const testing_support::Desktop& Test_Desktop();

/// Runs the toolkit's events for a while, or until the condition holds.
void Pump(std::chrono::milliseconds time);
bool Pump_Until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

/// Toolkit assertions raised since the last call; none may come from our code.
std::vector<std::string> Take_Assertions();

/// The X window of a mapped frame, found by its (unique) title.
std::string Window_Of(const std::string& title);

/// Where the window manager put a window's outer top-left corner.
wxPoint Outer_Position(const std::string& window);

/// The window's _NET_WM_WINDOW_OPACITY on the 0 to 255 scale; 255 when it has none.
int Opacity(const std::string& window);

}  // namespace windows_test
