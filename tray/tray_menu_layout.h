#pragma once

#include <span>

// What the tray icon's menu holds, from the top; built into a menu on every right click.

enum class Menu_Line_Kind { Entry, Separator, Submenu };

struct Menu_Line {
  Menu_Line_Kind kind = Menu_Line_Kind::Entry;
  int id = 0;
  const char* label = "";
  const char* help = "";
  std::span<const Menu_Line> submenu = {};
};

inline constexpr int ID_MENU_OPEN = 1100;   // "Launch Editor"
inline constexpr int ID_MENU_EXIT = 1101;   // "Exit"
inline constexpr int ID_MENU_Print = 1102;  // wired, but no entry carries it

/// The top level: "Launch Editor", the four item submenus, "Exit".
std::span<const Menu_Line> Tray_Menu_Lines();
