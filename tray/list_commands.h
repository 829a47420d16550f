#pragma once

#include <array>
#include <cstddef>

#include "items/item_records.h"

// The twenty item commands of the tray menu: each opens a list of one kind's items
// whose "Select" applies one window action to the chosen item.

/// What a list does to the chosen item (What_do_I_do).
enum Window_Action { DO_CENTER = 1, DO_TRANSPARENCY = 2, DO_HIDE = 3, DO_SWITCH = 4 };

/// In the order of their menu ids, from FIRST_LIST_COMMAND_ID on: each kind's "Center",
/// "Hide", "Show", "Always on top" and "Transparency".
enum class Item_Command {
  // Countdowns
  Cdw_Center,
  Cdw_Hide,
  Cdw_Show,
  Cdw_AOT,
  Cdw_Trans,
  // How Longs
  ups_Center,
  ups_Hide,
  ups_Show,
  ups_AOT,
  ups_Trans,
  // Stopwatches
  spw_Center,
  spw_Hide,
  spw_Show,
  spw_AOT,
  spw_Trans,
  // Timers
  spwd_Center,
  spwd_Hide,
  spwd_Show,
  spwd_AOT,
  spwd_Trans,
  Count
};

inline constexpr std::size_t ITEM_COMMAND_COUNT = static_cast<std::size_t>(Item_Command::Count);
inline constexpr int FIRST_LIST_COMMAND_ID = 400;

constexpr int Menu_Id(Item_Command command) {
  return FIRST_LIST_COMMAND_ID + static_cast<int>(command);
}

struct List_Command {
  Item_Command command = Item_Command::Count;
  const char* title = "";
  int kind = 0;  // a Window_Kind
  int action = 0;
};

// "Show" and "Always on top" both swap the shown frame; only the titles differ.
inline constexpr std::array<List_Command, ITEM_COMMAND_COUNT> List_Commands{{
    {Item_Command::Cdw_Center, "Select Countdown to Center", KIND_COUNTDOWN, DO_CENTER},
    {Item_Command::Cdw_Hide, "Select Countdown to Hide", KIND_COUNTDOWN, DO_HIDE},
    {Item_Command::Cdw_Show, "Select Countdown to Show", KIND_COUNTDOWN, DO_SWITCH},
    {Item_Command::Cdw_AOT, "Select Countdown to change display", KIND_COUNTDOWN, DO_SWITCH},
    {Item_Command::Cdw_Trans, "Select Countdown to change Transparnacy", KIND_COUNTDOWN,
     DO_TRANSPARENCY},
    {Item_Command::ups_Center, "Select How Longs to Center", KIND_COUNTUP, DO_CENTER},
    {Item_Command::ups_Hide, "Select How Longs to Hide", KIND_COUNTUP, DO_HIDE},
    {Item_Command::ups_Show, "Select How Longs to Show", KIND_COUNTUP, DO_SWITCH},
    {Item_Command::ups_AOT, "Select How Longs to change display", KIND_COUNTUP, DO_SWITCH},
    {Item_Command::ups_Trans, "Select How Longs to change Transparnacy", KIND_COUNTUP,
     DO_TRANSPARENCY},
    {Item_Command::spw_Center, "Select Stopwatch to Center", KIND_STOPWATCH, DO_CENTER},
    {Item_Command::spw_Hide, "Select Stopwatch to Hide", KIND_STOPWATCH, DO_HIDE},
    {Item_Command::spw_Show, "Select Stopwatch to Show", KIND_STOPWATCH, DO_SWITCH},
    {Item_Command::spw_AOT, "Select Stopwatch to change display", KIND_STOPWATCH, DO_SWITCH},
    {Item_Command::spw_Trans, "Select Stopwatch to change Transparnacy", KIND_STOPWATCH,
     DO_TRANSPARENCY},
    {Item_Command::spwd_Center, "Select Timer to Center", KIND_TIMER, DO_CENTER},
    {Item_Command::spwd_Hide, "Select Timer to Hide", KIND_TIMER, DO_HIDE},
    {Item_Command::spwd_Show, "Select Timer to Show", KIND_TIMER, DO_SWITCH},
    {Item_Command::spwd_AOT, "Select Timer to change display", KIND_TIMER, DO_SWITCH},
    {Item_Command::spwd_Trans, "Select Timer to change Transparnacy", KIND_TIMER, DO_TRANSPARENCY},
}};

constexpr bool In_Command_Order() {
  for (std::size_t place = 0; place < ITEM_COMMAND_COUNT; ++place)
    if (List_Commands[place].command != static_cast<Item_Command>(place)) return false;
  return true;
}
static_assert(In_Command_Order(), "a command is found by its place");

constexpr const List_Command& List_Command_Of(Item_Command command) {
  return List_Commands[static_cast<std::size_t>(command)];
}

constexpr bool Is_List_Command_Id(int id) {
  return id >= FIRST_LIST_COMMAND_ID &&
         id < FIRST_LIST_COMMAND_ID + static_cast<int>(ITEM_COMMAND_COUNT);
}

/// The command of a list command's menu id (see Is_List_Command_Id).
constexpr const List_Command& List_Command_Of_Id(int id) {
  return List_Commands[static_cast<std::size_t>(id - FIRST_LIST_COMMAND_ID)];
}

/// The command of a menu id; nullptr for any other id. Compile-time checks use the two
/// above: the sanitizer build cannot evaluate a pointer's null test as a constant.
inline const List_Command* List_Command_For(int id) {
  return Is_List_Command_Id(id) ? &List_Command_Of_Id(id) : nullptr;
}
