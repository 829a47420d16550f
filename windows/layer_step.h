#pragma once

#include "items/item_records.h"

/// What the stored layer asks of a freshly built skin.
enum class Layer_Step { Keep_Normal, Show_Twin, Hide_Both };

inline constexpr Layer_Step Stored_Layer_Step(int window_l) {
  if (window_l == LAYER_ON_TOP) return Layer_Step::Show_Twin;
  if (window_l == LAYER_HIDDEN) return Layer_Step::Hide_Both;
  return Layer_Step::Keep_Normal;
}
