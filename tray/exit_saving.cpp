/*
 * Saves every item kind and ends the process at most once; a flag set before the first save makes
 * any call during it return without effect.
 */
#include "tray/exit_saving.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "items/savers.h"

namespace {

bool saving = false;

/// False when a save is already under way.
bool Save_Once() {
  if (std::exchange(saving, true)) return false;
  Save_Every_Kind();
  Sync_Item_Files();
  return true;
}

}  // namespace

void Save_Every_Kind() {
  Save_Countdowns();
  Save_Notifications();
  Save_Countups();
  Save_Stopwatches();
  Save_Stopwatches_down();
}

void Save_And_Exit() {
  if (Save_Once()) std::exit(0);
}

void Save_And_Exit_Without_Display() {
  // _exit skips atexit handlers and static destructors.
  if (Save_Once()) _exit(0);
}
