/*
 * Lists item names per displayed kind by reading each kind's table and count.
 */
#include "tray/item_names.h"

#include "items/item_tables.h"

namespace {

// Dereferences the first count entries of the table in order, so count must not exceed the entries
// held; name picks the field to copy.
template <class Record, class Name>
std::vector<std::string> Names_Of(const Item_Table<Record>& table, int count, Name name) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(name(*table[static_cast<size_t>(i)]));
  return names;
}

}  // namespace

std::vector<std::string> Item_Names(int kind) {
  switch (kind) {
    case KIND_COUNTDOWN:
      return Names_Of(Countdowns, Countdown_Count, [](const auto& item) { return item.names; });
    case KIND_COUNTUP:
      return Names_Of(Countups, Countup_Count, [](const auto& item) { return item.name; });
    case KIND_STOPWATCH:
      return Names_Of(Stopwatches, Stopwatch_Count, [](const auto& item) { return item.name; });
    case KIND_TIMER:
      return Names_Of(Stopwatches_down, Stopwatch_down_Count,
                      [](const auto& item) { return item.name; });
    default: return {};
  }
}
