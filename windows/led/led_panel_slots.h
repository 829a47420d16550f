#pragma once

class DotMatrixPanel;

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
