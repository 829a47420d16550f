#pragma once

#include "windows/frame_command_ids.h"

// The one way from the tray and from the item frames' commands to an item's skins.
// Items are named by kind (a Window_Kind) and table index.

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

/// The size of a transparency dialog; a stopwatch's picture frame opens a smaller one.
struct Dialog_Size {
  int width = 250;
  int height = 150;
};

enum class Skin_Action {
  Center,        // both frames of the pair, shown or not
  Hide,          // HideAll
  Switch_Shown,  // the other frame of the pair shown ("Show", "Always on Top")
  Transparency,  // a new transparency dialog
};

/// The tray's window actions: every skin the item has, in the order plain, LED,
/// picture. Frames only: "Hide" leaves the item's hide flag and a switch its YAOTV
/// alone, and a dialog's slider starts at 0. An unknown kind or index does nothing.
void Act_On_Item_Skins(int kind, int index, Skin_Action action);

/// A frame's command, on its own skin of its item; a frame whose kind does not fit
/// its family does nothing. "Hide" also sets the item's hide flag, a switch flips its
/// YAOTV, and the dialog starts at the item's stored value.
void Act_On_Frame_Skin(const Frame_Owner& frame, Skin_Action action, Dialog_Size dialog = {});
