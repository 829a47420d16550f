#pragma once

/// Each rewrites every item of its kind to countdown/<i>.<ext>; all return 0.
/// A file is replaced in one step, so a crash leaves it old or new, never half
/// written; a file that cannot be written stays as it was and gets one line on
/// standard error, and the other items are still saved, except those whose write
/// would replace the only file of an item left unwritten (Save_Without_Loss).
int Save_Countdowns();
int Save_Notifications();
int Save_Countups();
int Save_Stopwatches();
int Save_Stopwatches_down();

/// Puts the saved item files on the disk: before the machine goes down, and at exit.
void Sync_Item_Files();
