#pragma once

#include <array>

#include "items/item_tables.h"

class DotMatrixPanel;

/// Every LED panel an LED frame made; the frames own them, the table only points.
extern std::array<DotMatrixPanel*, MAX_ITEMS> LED_Panels;
extern int LED_Panel_Count;

/// Empties the panel table; start-up does it after the item tables (also how tests
/// start clean).
void Make_LED_Panels();
