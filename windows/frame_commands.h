#pragma once

#include <wx/gdicmn.h>
#include <wx/menu.h>

#include <memory>

#include "windows/item_skin_actions.h"

class wxCloseEvent;
class wxContextMenuEvent;
class wxWindow;

// What the item frames' commands share beyond acting on their skin.

/// "Center", "Hide", "Always on Top", "Set Transparancy", a separator between each two.
std::unique_ptr<wxMenu> Make_Item_Context_Menu();

/// The buttons of stopwatch and timer frames: which_updown 1 stopwatch, 2 timer.
void Start_Stop_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch);
void Reset_Pressed(Skin_Slot slot, int which_updown, int which_stopwatch);

/// Where a context menu opens: at the pointer, or amid the frame when it was
/// asked for from the keyboard (half the outer width and height).
wxPoint Context_Menu_Point(const wxWindow& frame, const wxContextMenuEvent& event);

/// Closing an item frame hides its pair instead; a close that cannot be refused
/// (the session ends) ends the program the way "Exit" does.
void Refuse_Close(wxCloseEvent& event, const Frame_Owner& frame);

/// A close that cannot be refused: the clock and the item's holders still reach the
/// frame, so the program ends, saving, before it could be destroyed. Only where no
/// way out is set (in tests) is the close let through.
void End_Instead_Of_Close(wxCloseEvent& event);
