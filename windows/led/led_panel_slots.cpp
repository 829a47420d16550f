/*
 * Hands out LED_Panels slots in order through LED_Panel_Count and looks panels up by slot.
 */
#include "windows/led/led_panel_slots.h"

#include "windows/led/led_panels.h"

int Take_LED_Panel_Slot() {
  if (LED_Panel_Count < 0 || LED_Panel_Count >= static_cast<int>(LED_Panels.size())) return -1;
  return LED_Panel_Count++;
}

LED_Slot_Pair Take_LED_Slot_Pair() {
  LED_Slot_Pair slots;
  // This reads the count, not the take's -1, so on a full table both slots equal the table's size,
  // which LED_Panel_In answers with nullptr.
  slots.first = LED_Panel_Count;
  Take_LED_Panel_Slot();
  slots.second = LED_Panel_Count;
  Take_LED_Panel_Slot();
  return slots;
}

DotMatrixPanel* LED_Panel_In(int slot) {
  if (slot < 0 || slot >= static_cast<int>(LED_Panels.size())) return nullptr;
  return LED_Panels[static_cast<std::size_t>(slot)];
}
