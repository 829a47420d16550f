#pragma once

/// What every way out of the program saves, in this order: countdowns,
/// notifications, count-ups, stopwatches, timers. Sticky notes are never written.
void Save_Every_Kind();
