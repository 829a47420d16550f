/*
 * Drives the program's tray icon and its pop-up menus from outside with xdotool on the test
 * desktop. Tray_Icon_Of polls the desktop's shown windows for the process's tray entry.
 * Pick_From_Tray_Menu right-clicks that icon, waits for the menu and walks it with Down presses,
 * then Return, or Right to open a submenu and wait for a second menu. Exit_Through_Tray builds on
 * it to pick Exit and collect the exit status. Each wait also ends once the process is gone, so a
 * program that died fails the step at once instead of after the whole timeout.
 */
#include "tests/program/tray_menu.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>

#include "tests/program/shown_windows.h"

namespace program_test {
namespace {

// One xdotool for all the presses: each start of it costs tens of milliseconds.
void Press_Keys(const Desktop& desktop, std::vector<std::string> keys) {
  // An empty list runs no xdotool at all. Callers here always pass at least one key, because Downs
  // appends one.
  if (keys.empty()) return;
  // The keys are taken by value, so the command prefix is inserted into the caller's copy. There
  // is a 4 ms delay between keys.
  keys.insert(keys.begin(), {"xdotool", "key", "--delay", "4"});
  desktop.Run(keys);
}

/// Ended and reaped: nothing of it can come any more.
bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// Negative counts become zero presses. Downs(6, "Return") gives six "Down" keys and then "Return".
std::vector<std::string> Downs(int times, const std::string& then) {
  std::vector<std::string> keys(static_cast<size_t>(std::max(times, 0)), "Down");
  keys.push_back(then);
  return keys;
}

}  // namespace

// Polls every 10 ms. The first tray window owned by the process wins. When the process is gone the
// wait ends early with icon still "".
std::string Tray_Icon_Of(const Desktop& desktop, pid_t pid, std::chrono::milliseconds timeout) {
  std::string icon;
  Wait_Until(
      [&] {
        // The embedded window comes before its children.
        for (const Shown_Window& window : Shown_Windows(desktop))
          if (window.in_tray && window.pid == pid) {
            icon = window.id;
            return true;
          }
        return Gone(pid);
      },
      timeout, 10ms);
  return icon;
}

// All three steps go in one xdotool call. The pointer moves to the screen corner, then makes a
// synchronous move to the point relative to the window, then clicks.
void Click_Afresh(const Desktop& desktop, const std::string& window, int x, int y, int button) {
  desktop.Run({"xdotool", "mousemove", "0", "0", "mousemove", "--sync", "--window", window,
               std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

// Each matching window adds the bool as 0 or 1.
int Open_Menus(const Desktop& desktop, pid_t pid) {
  int menus = 0;
  for (const Shown_Window& window : Shown_Windows(desktop))
    menus += window.popup_menu && window.pid == pid;
  return menus;
}

std::string Pick_From_Tray_Menu(const Desktop& desktop, pid_t pid, Tray_Entry entry,
                                int position_in_submenu) {
  const std::string icon = Tray_Icon_Of(desktop, pid);
  if (icon.empty()) return "no tray icon";
  // Button 3, which is a right-click, at 10,10 inside the icon window.
  Click_Afresh(desktop, icon, 10, 10, 3);
  // Waits up to 60 s for at least that many menus. It still reports false when the process has
  // ended, even if the menus were counted.
  const auto menus_open = [&](int menus) {
    return Wait_Until([&] { return Open_Menus(desktop, pid) >= menus || Gone(pid); }, 60s, 10ms) &&
           !Gone(pid);
  };
  if (!menus_open(1)) return "no tray menu";
  // A negative position means a top-level entry. entry + 1 Down presses reach it, so EXIT (5)
  // takes six Downs and then Return.
  if (position_in_submenu < 0) {
    Press_Keys(desktop, Downs(entry + 1, "Return"));
    return {};
  }
  // Right opens the entry's submenu instead of activating it. The second menu must appear before
  // any key goes to it.
  Press_Keys(desktop, Downs(entry + 1, "Right"));
  if (!menus_open(2)) return "no submenu";
  // No +1 here: position 0 is Return with no Down, and position 2 is two Downs and then Return.
  Press_Keys(desktop, Downs(position_in_submenu, "Return"));
  return {};
}

int Exit_Through_Tray(const Desktop& desktop, Running_Program& program,
                      std::chrono::milliseconds timeout) {
  // Any failure message from the menu walk gives -1 without waiting, and a timed-out exit also
  // leaves -1.
  if (!Pick_From_Tray_Menu(desktop, program.Pid(), EXIT).empty()) return -1;
  int status = -1;
  return program.Wait_For_Exit(timeout, &status) ? status : -1;
}

}  // namespace program_test
