#pragma once

#include <array>
#include <cstddef>

// The window and menu ids that more than one folder must know, kept here, below every
// folder that uses them, so that each is written once and the ids drawn for a
// stopwatch frame's buttons can stay clear of all of them.

// The tray menu.
inline constexpr int ID_MENU_OPEN = 1100;   // "Launch Editor"
inline constexpr int ID_MENU_EXIT = 1101;   // "Exit"
inline constexpr int ID_MENU_Print = 1102;  // wired, but no entry carries it

// A list window's "Select".
inline constexpr int ID_LIST_SELECT = 5034;

// The LED panel's scroll timer. The panel stands alone and has its own copy, which
// the LED skin checks against this one.
inline constexpr int ID_LED_SCROLL_TIMER = 1000;

// The toolkit takes window and menu ids below 32767 only, so the ids of the frames'
// menu and buttons, 100000 and up by design, keep their last digits above the
// toolkit's stock range.

// The context menu of every item frame.
inline constexpr int ID_MENU_CENTER = 6000;
inline constexpr int ID_MENU_HIDE = 6001;
inline constexpr int ID_MENU_ON_TOP = 6002;
inline constexpr int ID_MENU_TRANSPARENCY = 6003;

// The alerts' "Snooze" and "Finish"; the transparency dialog's slider and "Ok" carry
// the same two ids.
inline constexpr int ID_SNOOZE = 6004;
inline constexpr int ID_FINISH = 6005;
inline constexpr int ID_TRANSPARENCY_SLIDER = ID_SNOOZE;
inline constexpr int ID_TRANSPARENCY_OK = ID_FINISH;

/// Every id above, each once.
inline constexpr std::array FIXED_IDS{
    ID_MENU_OPEN,         ID_MENU_EXIT,   ID_MENU_Print, ID_LIST_SELECT,
    ID_LED_SCROLL_TIMER,  ID_MENU_CENTER, ID_MENU_HIDE,  ID_MENU_ON_TOP,
    ID_MENU_TRANSPARENCY, ID_SNOOZE,      ID_FINISH};

constexpr bool Fixed_Ids_Differ() {
  for (std::size_t i = 0; i < FIXED_IDS.size(); ++i)
    for (std::size_t j = i + 1; j < FIXED_IDS.size(); ++j)
      if (FIXED_IDS[i] == FIXED_IDS[j]) return false;
  return true;
}
static_assert(Fixed_Ids_Differ(), "a fixed id stands for one thing only");
