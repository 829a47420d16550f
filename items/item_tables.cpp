/*
 * Holds one fixed table of owned records and a count for each of the six item kinds.
 * Make_Item_Tables empties all six and then forgets the item places, so tables, counts and places
 * start over together.
 */
#include "items/item_tables.h"

#include "items/item_places.h"

Item_Table<Countdown_type> Countdowns;
Item_Table<Countup_type> Countups;
Item_Table<Notification_type> Notifications;
Item_Table<Stopwatch_type> Stopwatches;
Item_Table<Stopwatch_down_type> Stopwatches_down;
Item_Table<StickyNote_type> StickyNotes;
int Countdown_Count = 0;
int Countup_Count = 0;
int Notification_Count = 0;
int Stopwatch_Count = 0;
int Stopwatch_down_Count = 0;
int StickyNote_Count = 0;

namespace {

template <class Record>
void Empty_Table(Item_Table<Record>& table, int& count) {
  // Only slots below count are reset, so this relies on every slot from the count on already being
  // empty.
  for (int i = 0; i < count; ++i) table[static_cast<size_t>(i)].reset();
  count = 0;
}

}  // namespace

void Make_Item_Tables() {
  Empty_Table(Notifications, Notification_Count);
  Empty_Table(Countdowns, Countdown_Count);
  Empty_Table(Stopwatches, Stopwatch_Count);
  Empty_Table(Stopwatches_down, Stopwatch_down_Count);
  Empty_Table(Countups, Countup_Count);
  Empty_Table(StickyNotes, StickyNote_Count);
  Forget_Item_Places();
}
