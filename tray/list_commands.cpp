/*
 * Holds the twenty tray list commands in a table at places 0 to 19 and maps a menu id to its
 * entry.
 */
#include "tray/list_commands.h"

#include "items/item_records.h"

namespace {

// "Show" and "Always on top" both swap the shown frame; only the titles differ.
constexpr std::array<List_Command, 20> COMMANDS{{
    {400, "Select Countdown to Center", KIND_COUNTDOWN, DO_CENTER},
    {401, "Select Countdown to Hide", KIND_COUNTDOWN, DO_HIDE},
    {402, "Select Countdown to Show", KIND_COUNTDOWN, DO_SWITCH},
    {403, "Select Countdown to change display", KIND_COUNTDOWN, DO_SWITCH},
    {404, "Select Countdown to change Transparnacy", KIND_COUNTDOWN, DO_TRANSPARENCY},
    {405, "Select How Longs to Center", KIND_COUNTUP, DO_CENTER},
    {406, "Select How Longs to Hide", KIND_COUNTUP, DO_HIDE},
    {407, "Select How Longs to Show", KIND_COUNTUP, DO_SWITCH},
    {408, "Select How Longs to change display", KIND_COUNTUP, DO_SWITCH},
    {409, "Select How Longs to change Transparnacy", KIND_COUNTUP, DO_TRANSPARENCY},
    {410, "Select Stopwatch to Center", KIND_STOPWATCH, DO_CENTER},
    {411, "Select Stopwatch to Hide", KIND_STOPWATCH, DO_HIDE},
    {412, "Select Stopwatch to Show", KIND_STOPWATCH, DO_SWITCH},
    {413, "Select Stopwatch to change display", KIND_STOPWATCH, DO_SWITCH},
    {414, "Select Stopwatch to change Transparnacy", KIND_STOPWATCH, DO_TRANSPARENCY},
    {415, "Select Timer to Center", KIND_TIMER, DO_CENTER},
    {416, "Select Timer to Hide", KIND_TIMER, DO_HIDE},
    {417, "Select Timer to Show", KIND_TIMER, DO_SWITCH},
    {418, "Select Timer to change display", KIND_TIMER, DO_SWITCH},
    {419, "Select Timer to change Transparnacy", KIND_TIMER, DO_TRANSPARENCY},
}};

// Checks that entry i has id FIRST_LIST_COMMAND_ID + i; the static_assert below turns any mismatch
// into a build failure, because lookup relies on that order.
constexpr bool Ordered_By_Id() {
  for (size_t i = 0; i < COMMANDS.size(); ++i)
    if (COMMANDS[i].id != FIRST_LIST_COMMAND_ID + static_cast<int>(i)) return false;
  return true;
}
static_assert(Ordered_By_Id(), "List_Command_For finds a command by its place");

}  // namespace

// Publishes the checked table under the name other code uses.
const std::array<List_Command, 20> List_Commands = COMMANDS;

// Lookup is a subtraction and a bounds check: id 412 gives place 12, the Stopwatch "Show" entry,
// while 399 or 420 fall outside 0 to 19 and give nullptr.
const List_Command* List_Command_For(int id) {
  const int place = id - FIRST_LIST_COMMAND_ID;
  if (place < 0 || place >= static_cast<int>(List_Commands.size())) return nullptr;
  return &List_Commands[static_cast<size_t>(place)];
}
