/*
 * Holds the panel table and its slot count; Make_LED_Panels resets both.
 */
#include "windows/led/led_panels.h"

std::array<DotMatrixPanel*, MAX_ITEMS> LED_Panels{};
int LED_Panel_Count = 0;

void Make_LED_Panels() {
  LED_Panels.fill(nullptr);
  LED_Panel_Count = 0;
}
