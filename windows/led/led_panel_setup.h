#pragma once

#include "ledpanel/matrix_object.h"

class DotMatrixPanel;
class wxString;
class wxWindow;

// Making and filling the panels of LED_Panels; this part needs the toolkit.

/// The LED panel a frame shows, in its slot of LED_Panels (taken before): pointsize
/// square LEDs in a field of columns x 9, scroll, colour and inactive LEDs as the
/// style says, and the first text. nullptr for a slot past the table's end: the
/// frame then gets no panel and texts for it go nowhere.
DotMatrixPanel* Make_Slotted_LED_Panel(wxWindow& parent, int slot, int columns, int pointsize,
                                       int showInactive, int colour, int scroll,
                                       const wxString& first_text);

/// The text of the panel in the slot, centred; nothing for an empty slot. On a
/// scrolling panel a text of the same length as the shown one keeps the scroll's
/// place; any other text starts where the scroll starts. The field columns it changed.
ColumnSpan Set_Slot_Text(const wxString& text, int slot);

/// The panel in the slot shows what the one in `from` shows: text, place, field.
void Show_Slot_As(int slot, int from);

/// Repaints those columns of the panel in the slot; nothing for an empty slot.
void Repaint_Slot(int slot, ColumnSpan columns);

/// Scrolling on for the panel in the slot while its frame is shown, paused otherwise.
void Run_Slot_Scroll(int slot, bool run);
