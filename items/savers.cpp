#include "items/savers.h"

int Save_Countdowns() { return 0; }
int Save_Notifications() { return 0; }
int Save_Countups() { return 0; }
int Save_Stopwatches() { return 0; }
int Save_Stopwatches_down() { return 0; }
