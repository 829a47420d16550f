#pragma once

class DotMatrixPanel;
class wxString;
class wxWindow;

// Every LED frame's panel goes into the next slot of LED_Panels; slots are never
// given back.

/// The slot the next panel takes (LED_Panel_Count), counted as taken; -1 when
/// the table is full, which leaves the count at the table's size.
int Take_LED_Panel_Slot();

/// The slots of an LED skin's two panels: the normal frame's, then the twin's.
struct LED_Slot_Pair {
  int first = 0;   // WhichLED1
  int second = 0;  // WhichLED2
  bool operator==(const LED_Slot_Pair&) const = default;
};

/// Takes the next two slots, as an LED skin made now would; each is the count
/// before its take, so on a full table both are past its end and hold no panel.
LED_Slot_Pair Take_LED_Slot_Pair();

/// The panel in the slot, or nullptr for a slot never filled or outside the table.
DotMatrixPanel* LED_Panel_In(int slot);

// Making and filling the panels needs the toolkit (led_panel_setup.cpp).

/// The LED panel a frame shows, in its slot of LED_Panels (taken before): pointsize
/// square LEDs in a field of columns x 9, scroll, colour and inactive LEDs as the
/// style says, and the first text. nullptr for a slot past the table's end: the
/// frame then gets no panel and texts for it go nowhere.
DotMatrixPanel* Make_Slotted_LED_Panel(wxWindow& parent, int slot, int columns, int pointsize,
                                       int showInactive, int colour, int scroll,
                                       const wxString& first_text);

/// The text of the panel in the slot, centred; nothing for an empty slot. On a
/// scrolling panel a text of the same length as the shown one keeps the scroll's
/// place; any other text starts where the scroll starts. True when the text changed.
bool Set_Slot_Text(const wxString& text, int slot);
