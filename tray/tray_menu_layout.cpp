/*
 * Lays out the tray menu as constant tables of Menu_Line: Launch Editor, four submenus of item
 * commands, then Exit. Item entries take their ids from Item_Command through Menu_Id, and
 * static_assert checks at compile time that each submenu holds every list command of its kind once
 * and no other. Tray_Menu_Lines hands out the top table as a span; it and the submenu spans point
 * into namespace-scope arrays, so they stay valid for the whole run.
 */
#include "tray/tray_menu_layout.h"

#include <array>

#include "tray/list_commands.h"

namespace {

constexpr Menu_Line Entry(int id, const char* label) { return {Menu_Line_Kind::Entry, id, label}; }
// Item entries get their id from the command, so an entry's menu id and its list command cannot
// disagree.
constexpr Menu_Line Entry(Item_Command command, const char* label) {
  return Entry(Menu_Id(command), label);
}
// A separator keeps id 0 and an empty label and help.
constexpr Menu_Line SEPARATOR{Menu_Line_Kind::Separator};

// The countdown submenu has "Show" above "Hide" and spells two labels its own way.
constexpr std::array COUNTDOWN_LINES{
    Entry(Item_Command::Cdw_Center, "Center"),
    SEPARATOR,
    Entry(Item_Command::Cdw_Show, "Show"),
    Entry(Item_Command::Cdw_Hide, "Hide"),
    SEPARATOR,
    Entry(Item_Command::Cdw_AOT, "Always on top"),
    SEPARATOR,
    Entry(Item_Command::Cdw_Trans, "Transparnacy"),
};

/// The How Longs, Stopwatches and Timers submenus.
constexpr std::array<Menu_Line, 8> Item_Lines(Item_Command center, Item_Command hide,
                                              Item_Command show, Item_Command on_top,
                                              Item_Command transparency) {
  // Five entries and three separators: Center, Hide, Show, Always on Top, Transparency.
  return {Entry(center, "Center"),
          SEPARATOR,
          Entry(hide, "Hide"),
          Entry(show, "Show"),
          SEPARATOR,
          Entry(on_top, "Always on Top"),
          SEPARATOR,
          Entry(transparency, "Transparency")};
}

constexpr auto COUNTUP_LINES =
    Item_Lines(Item_Command::ups_Center, Item_Command::ups_Hide, Item_Command::ups_Show,
               Item_Command::ups_AOT, Item_Command::ups_Trans);
constexpr auto STOPWATCH_LINES =
    Item_Lines(Item_Command::spw_Center, Item_Command::spw_Hide, Item_Command::spw_Show,
               Item_Command::spw_AOT, Item_Command::spw_Trans);
constexpr auto TIMER_LINES =
    Item_Lines(Item_Command::spwd_Center, Item_Command::spwd_Hide, Item_Command::spwd_Show,
               Item_Command::spwd_AOT, Item_Command::spwd_Trans);

/// True when the submenu carries every command of its kind once and no other.
constexpr bool Holds_Its_Kind(std::span<const Menu_Line> lines, int kind) {
  std::array<int, ITEM_COMMAND_COUNT> carried{};
  for (const Menu_Line& line : lines) {
    if (line.kind != Menu_Line_Kind::Entry) continue;
    // An entry whose id is not a list command fails the check.
    if (!Is_List_Command_Id(line.id)) return false;
    const List_Command& command = List_Command_Of_Id(line.id);
    if (command.kind != kind) return false;
    // Tallies by the command's own index, so a command listed twice counts 2.
    ++carried[static_cast<std::size_t>(command.command)];
  }
  // Each command of this kind must be tallied exactly once, any other 0.
  for (const List_Command& command : List_Commands)
    if (carried[static_cast<std::size_t>(command.command)] != (command.kind == kind ? 1 : 0))
      return false;
  return true;
}
static_assert(Holds_Its_Kind(COUNTDOWN_LINES, KIND_COUNTDOWN));
static_assert(Holds_Its_Kind(COUNTUP_LINES, KIND_COUNTUP));
static_assert(Holds_Its_Kind(STOPWATCH_LINES, KIND_STOPWATCH));
static_assert(Holds_Its_Kind(TIMER_LINES, KIND_TIMER));

constexpr Menu_Line Submenu(int id, const char* label, const char* help,
                            std::span<const Menu_Line> lines) {
  return {Menu_Line_Kind::Submenu, id, label, help, lines};
}

// Submenus take ids 2 to 5; these are the ids the tests map to kinds.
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
