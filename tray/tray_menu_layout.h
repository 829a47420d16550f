#pragma once

#include <span>

#include "items/fixed_ids.h"

// What the tray icon's menu holds, from the top; built into a menu on every right click.

enum class Menu_Line_Kind { Entry, Separator, Submenu };

struct Menu_Line {
  Menu_Line_Kind kind = Menu_Line_Kind::Entry;
  int id = 0;
  const char* label = "";
  const char* help = "";
  std::span<const Menu_Line> submenu = {};
};

/// The top level: "Launch Editor", the four item submenus, "Exit".
std::span<const Menu_Line> Tray_Menu_Lines();
