#pragma once

/// Each rewrites every item of its kind to countdown/<i>.<ext>; all return 0.
int Save_Countdowns();
int Save_Notifications();
int Save_Countups();
int Save_Stopwatches();
int Save_Stopwatches_down();
