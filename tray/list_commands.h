#pragma once

#include <array>

// The twenty item commands of the tray menu: each opens a list of one kind's items
// whose "Select" applies one window action to the chosen item.

/// What a list does to the chosen item (What_do_I_do).
enum Window_Action { DO_CENTER = 1, DO_TRANSPARENCY = 2, DO_HIDE = 3, DO_SWITCH = 4 };

struct List_Command {
  int id = 0;
  const char* title = "";
  int kind = 0;  // a Window_Kind
  int action = 0;
};

inline constexpr int FIRST_LIST_COMMAND_ID = 400;

/// Ordered by id, from 400 to 419.
extern const std::array<List_Command, 20> List_Commands;

/// The command of a menu id; nullptr for any other id.
const List_Command* List_Command_For(int id);
