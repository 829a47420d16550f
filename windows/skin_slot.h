#pragma once

#include "windows/frame_command_ids.h"

/// Which skin of its item's holder a frame belongs to.
enum class Skin_Slot { Plain, LED, Picture };

/// Which kinds a frame class shows.
enum class Frame_Family { Dated, Stopwatch };

/// A frame's own view of its item: what its commands act on.
struct Frame_Owner {
  Frame_Family family = Frame_Family::Dated;
  Skin_Slot slot = Skin_Slot::Plain;
  int kind = 0;   // parent_type
  int index = 0;  // parent_number
};

inline constexpr int Window_Style_Of(Skin_Slot slot) {
  return slot == Skin_Slot::Plain ? WINDOWSTYLE_PLAIN
         : slot == Skin_Slot::LED ? WINDOWSTYLE_LED
                                  : WINDOWSTYLE_PICTURE;
}
