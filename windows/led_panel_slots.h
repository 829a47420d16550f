#pragma once

class DotMatrixPanel;

// Every LED frame's panel goes into the next slot of LED_Panels; slots are never
// given back.

/// The slot the next panel takes (LED_Panel_Count), counted as taken; -1 when
/// the table is full, which leaves the count at the table's size.
int Take_LED_Panel_Slot();

/// The panel in the slot, or nullptr for a slot never filled or outside the table.
DotMatrixPanel* LED_Panel_In(int slot);
