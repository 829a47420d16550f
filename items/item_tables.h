#pragma once

#include <array>
#include <memory>

#include "items/item_records.h"

inline constexpr int MAX_ITEMS = 10000;

/// MAX_ITEMS slots; slots from the kind's count on are empty.
template <class Record>
using Item_Table = std::array<std::unique_ptr<Record>, MAX_ITEMS>;

extern Item_Table<Countdown_type> Countdowns;
extern Item_Table<Countup_type> Countups;
extern Item_Table<Notification_type> Notifications;
extern Item_Table<Stopwatch_type> Stopwatches;
extern Item_Table<Stopwatch_down_type> Stopwatches_down;
extern Item_Table<StickyNote_type> StickyNotes;
extern int Countdown_Count;
extern int Countup_Count;
extern int Notification_Count;
extern int Stopwatch_Count;
extern int Stopwatch_down_Count;
extern int StickyNote_Count;

/// Empties the six item tables in start-up order (also how tests start clean).
void Make_Item_Tables();
