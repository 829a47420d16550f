/*
 * Holds the process-wide Skin_Updates seam, defaulting to a do-nothing instance.
 */
#include "items/skin_updates.h"

platform::Seam<Skin_Updates>& Skin_Updates_Seam() {
  static Skin_Updates no_frames;
  static platform::Seam<Skin_Updates> seam(no_frames);
  return seam;
}
