#pragma once

// The program's tray icon and its menu, walked with the keyboard as a person might.

#include <sys/types.h>

#include <string>

#include "tests/program/program_harness.h"

namespace program_test {

/// The tray menu's entries from the top.
enum Tray_Entry {
  LAUNCH_EDITOR = 0,
  COUNTDOWNS = 1,
  HOW_LONGS = 2,
  STOPWATCHES = 3,
  TIMERS = 4,
  EXIT = 5
};

/// The program's own icon in the tray host; "" when none came within the timeout, or
/// the program has ended.
std::string Tray_Icon_Of(const Desktop& desktop, pid_t pid,
                         std::chrono::milliseconds timeout = 30s);

/// Clicks even where the pointer already stands: a synchronous move to the same place never ends.
void Click_Afresh(const Desktop& desktop, const std::string& window, int x, int y, int button = 1);

/// Pop-up menus the process shows.
int Open_Menus(const Desktop& desktop, pid_t pid);

/// Right-clicks the icon, goes down to `entry`, into its submenu when
/// `position_in_submenu` >= 0, and presses Return. "" when it went as planned,
/// else what did not come (at once when the program has ended).
std::string Pick_From_Tray_Menu(const Desktop& desktop, pid_t pid, Tray_Entry entry,
                                int position_in_submenu = -1);

/// Picks "Exit" and waits for the program to end; its status, or -1 when it did not end.
int Exit_Through_Tray(const Desktop& desktop, Running_Program& program,
                      std::chrono::milliseconds timeout = 10s);

}  // namespace program_test
