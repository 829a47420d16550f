#include "tray/tray_menu_layout.h"

#include <array>

namespace {

constexpr Menu_Line Entry(int id, const char* label) { return {Menu_Line_Kind::Entry, id, label}; }
constexpr Menu_Line SEPARATOR{Menu_Line_Kind::Separator};

// The countdown submenu has "Show" above "Hide" and spells two labels its own way.
constexpr std::array COUNTDOWN_LINES{
    Entry(400, "Center"),
    SEPARATOR,
    Entry(402, "Show"),
    Entry(401, "Hide"),
    SEPARATOR,
    Entry(403, "Always on top"),
    SEPARATOR,
    Entry(404, "Transparnacy"),
};

/// The How Longs, Stopwatches and Timers submenus, from their first id on.
constexpr std::array<Menu_Line, 8> Item_Lines(int first) {
  return {Entry(first, "Center"),
          SEPARATOR,
          Entry(first + 1, "Hide"),
          Entry(first + 2, "Show"),
          SEPARATOR,
          Entry(first + 3, "Always on Top"),
          SEPARATOR,
          Entry(first + 4, "Transparency")};
}

constexpr auto COUNTUP_LINES = Item_Lines(405);
constexpr auto STOPWATCH_LINES = Item_Lines(410);
constexpr auto TIMER_LINES = Item_Lines(415);

constexpr Menu_Line Submenu(int id, const char* label, const char* help,
                            std::span<const Menu_Line> lines) {
  return {Menu_Line_Kind::Submenu, id, label, help, lines};
}

constexpr std::array TOP_LINES{
    Entry(ID_MENU_OPEN, "Launch Editor"),
    Submenu(2, "&Edit Countdowns", "Edit Countdowns", COUNTDOWN_LINES),
    Submenu(3, "&Edit How Longs", "Edit How Longs", COUNTUP_LINES),
    Submenu(4, "&Edit Stopwatches", "Edit Stopwatches", STOPWATCH_LINES),
    Submenu(5, "&Edit Timers", "Edit Timers", TIMER_LINES),
    Entry(ID_MENU_EXIT, "Exit"),
};

}  // namespace

std::span<const Menu_Line> Tray_Menu_Lines() { return TOP_LINES; }
