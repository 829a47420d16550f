#pragma once

/// What every way out of the program saves, in this order: countdowns,
/// notifications, count-ups, stopwatches, timers. Sticky notes are never written.
void Save_Every_Kind();

/// Every way out: saves every kind, then ends the program with status 0 (the files
/// are put on disk first). Only the first call saves; one made during that save
/// (a second signal, the display lost) returns and changes nothing.
void Save_And_Exit();

/// The same once the display is gone: nothing after the save reaches for it, so the
/// toolkit's clean-up at exit is skipped.
void Save_And_Exit_Without_Display();
