#pragma once

// The desktop's shown windows, read in this process over one X connection: a
// look costs a few milliseconds, where a spawned xdotool or xprop costs tens.

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/program/program_harness.h"

namespace program_test {

struct Shown_Window {
  std::string id;     ///< decimal, as xdotool gives it
  std::string title;  ///< "" when it has none
  Geometry at;        ///< top-left corner on the screen, and inner size
  pid_t pid = 0;      ///< its _NET_WM_PID, 0 when it has none
  bool popup_menu = false;
  bool in_tray = false;  ///< embedded in the tray host
};

/// The viewable windows a person sees: the window manager's clients, the pop-ups
/// (menus) and the icons in the tray host, each icon before its children.
std::vector<Shown_Window> Shown_Windows(const Desktop& desktop);

/// What the desktop showed instead of a frame of the program that did not come: whether
/// the program runs, its threads' states, each window it made, and every shown window.
std::string Not_Shown_Report(const Desktop& desktop, Running_Program& program);

}  // namespace program_test
