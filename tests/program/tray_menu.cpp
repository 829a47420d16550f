#include "tests/program/tray_menu.h"

namespace program_test {

std::string Tray_Icon_Of(const Desktop& desktop, pid_t pid, std::chrono::milliseconds timeout) {
  std::string icon;
  Wait_Until(
      [&] {
        const std::string own = desktop.Run({"xdotool", "search", "--pid", std::to_string(pid)});
        for (const std::string& candidate : Tray_Icon_Windows(desktop))
          if (own.find(candidate) != std::string::npos) icon = candidate;
        return !icon.empty();
      },
      timeout);
  return icon;
}

void Click_Afresh(const Desktop& desktop, const std::string& window, int x, int y, int button) {
  desktop.Run({"xdotool", "mousemove", "0", "0"});
  Click(desktop, window, x, y, button);
}

int Open_Menus(const Desktop& desktop, pid_t pid) {
  int menus = 0;
  for (const std::string& window : Visible_Windows_Of(desktop, pid))
    if (Window_Property(desktop, window, "_NET_WM_WINDOW_TYPE").find("POPUP_MENU") != std::string::npos)
      ++menus;
  return menus;
}

std::string Pick_From_Tray_Menu(const Desktop& desktop, pid_t pid, Tray_Entry entry,
                                int position_in_submenu) {
  const std::string icon = Tray_Icon_Of(desktop, pid);
  if (icon.empty()) return "no tray icon";
  Click_Afresh(desktop, icon, 10, 10, 3);
  if (!Wait_Until([&] { return Open_Menus(desktop, pid) >= 1; }, 5s)) return "no tray menu";
  for (int i = 0; i <= entry; ++i) desktop.Run({"xdotool", "key", "Down"});
  if (position_in_submenu >= 0) {
    desktop.Run({"xdotool", "key", "Right"});
    if (!Wait_Until([&] { return Open_Menus(desktop, pid) >= 2; }, 5s)) return "no submenu";
    for (int i = 0; i < position_in_submenu; ++i) desktop.Run({"xdotool", "key", "Down"});
  }
  desktop.Run({"xdotool", "key", "Return"});
  return {};
}

int Exit_Through_Tray(const Desktop& desktop, Running_Program& program, std::chrono::milliseconds timeout) {
  if (!Pick_From_Tray_Menu(desktop, program.Pid(), EXIT).empty()) return -1;
  int status = -1;
  return program.Wait_For_Exit(timeout, &status) ? status : -1;
}

}  // namespace program_test
