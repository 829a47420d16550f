#pragma once

/// Each rewrites every item of its kind to countdown/<i>.<ext>; all return 0.
/// A file is replaced in one step, so a crash leaves it old or new, never half
/// written; a file that cannot be written stays as it was and gets one line on
/// standard error, and the other items are still saved. An item in a file that
/// another item's index names first swaps names with the file of its own index, so
/// a crash halfway through a kind leaves every item in a file, old or new. Where the
/// file system cannot swap names, every new file of the kind is written and synced
/// first and then renamed into place, each after the item it replaces is in its own.
int Save_Countdowns();
int Save_Notifications();
int Save_Countups();
int Save_Stopwatches();
int Save_Stopwatches_down();

/// Puts the saved item files on the disk: before the machine goes down, and at exit.
/// When the disk cannot take them, one line on standard error names the folder.
void Sync_Item_Files();
