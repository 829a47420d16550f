#pragma once

#include "items/item_tables.h"

// Frames and dialogs know their item only by kind and index; these find it.
// Each runs visit(item) for an item that exists and has a holder, and does
// nothing otherwise.

template <class Record, class Visit>
void Visit_Entry(const Item_Table<Record>& table, int count, int index, Visit&& visit) {
  if (index < 0 || index >= count || !table[index] || !table[index]->the_window) return;
  visit(*table[index]);
}

/// Kinds 1 and 2: the frames of countdowns and count-ups.
template <class Visit>
void Visit_Dated_Item(int kind, int index, Visit&& visit) {
  if (kind == KIND_COUNTDOWN) Visit_Entry(Countdowns, Countdown_Count, index, visit);
  if (kind == KIND_COUNTUP) Visit_Entry(Countups, Countup_Count, index, visit);
}

/// Kinds 3 and 4: the frames of stopwatches and timers.
template <class Visit>
void Visit_Stopwatch_Item(int kind, int index, Visit&& visit) {
  if (kind == KIND_STOPWATCH) Visit_Entry(Stopwatches, Stopwatch_Count, index, visit);
  if (kind == KIND_TIMER) Visit_Entry(Stopwatches_down, Stopwatch_down_Count, index, visit);
}

/// Any of the four displayed kinds.
template <class Visit>
void Visit_Window_Item(int kind, int index, Visit&& visit) {
  Visit_Dated_Item(kind, index, visit);
  Visit_Stopwatch_Item(kind, index, visit);
}

/// The buttons' own code Which_updown: 1 stopwatch, 2 timer.
template <class Visit>
void Visit_Updown_Item(int which_updown, int index, Visit&& visit) {
  if (which_updown == 1) Visit_Entry(Stopwatches, Stopwatch_Count, index, visit);
  if (which_updown == 2) Visit_Entry(Stopwatches_down, Stopwatch_down_Count, index, visit);
}
