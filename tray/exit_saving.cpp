#include "tray/exit_saving.h"

#include "items/savers.h"

void Save_Every_Kind() {
  Save_Countdowns();
  Save_Notifications();
  Save_Countups();
  Save_Stopwatches();
  Save_Stopwatches_down();
}
