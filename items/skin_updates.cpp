#include "items/skin_updates.h"

namespace {

Skin_Updates No_Frames;
Skin_Updates* Installed = &No_Frames;

}  // namespace

Skin_Updates& Installed_Skin_Updates() { return *Installed; }

void Set_Skin_Updates(Skin_Updates* frames) { Installed = frames ? frames : &No_Frames; }
