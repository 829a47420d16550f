#pragma once

#include "ledpanel/led_colours.h"

/// How a field's cells are shown, beside the cells themselves and the LED images.
struct LedLook {
  int padding = 0;  // pixels around the field; the LED images carry the padding between LEDs
  bool inverted = false;
  bool showInactive = true;
  Rgb background;
  friend bool operator==(const LedLook&, const LedLook&) = default;
};

/// A rectangle of field cells.
struct CellBlock {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
  friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

/// A cell of 1 to 7 shows a lit LED; 0, negative values and values above 7 an unlit one.
constexpr bool IsLitCell(int cell) { return cell >= 1 && cell <= 7; }
