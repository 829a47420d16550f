/*
 * Keeps the installed Item_Frames, falling back to a local empty one on null.
 */
#include "items/item_frames.h"

namespace {

Item_Frames No_Frames;
Item_Frames* Installed = &No_Frames;

}  // namespace

Item_Frames& Frames_Of_Items() { return *Installed; }

void Set_Item_Frames(Item_Frames* frames) { Installed = frames ? frames : &No_Frames; }
