/*
 * Loads every item file of a folder into its kind's table, in the order Read_Item_Files hands the
 * files over. Each file's bytes become a Line_Stream whose lines fill a new record through the
 * kind's layout. The record takes the next free slot, and its place is noted under that index.
 * Counts and places are reset first, so slots fill from 0.
 */
#include "items/loader.h"

#include "items/item_entries.h"
#include "items/item_places.h"
#include "items/item_tables.h"
#include "items/program_layout.h"
#include "items/record_lines.h"
#include "platform/file_store.h"

namespace {

template <class Record>
void Set_Layer_Flags(Record& record) {
  if (record.window_l == LAYER_HIDDEN) record.hide = 1;
  if (record.window_l == LAYER_ON_TOP) record.YAOTV = 1;
}

template <class Record, size_t Lines>
void Load_One(const Item_Entry& entry, Line_Stream& stream, Item_Table<Record>& table, int& count,
              const std::array<Line_Field<Record>, Lines>& layout) {
  // A full table keeps the file only as a place, and its bytes are not read.
  if (count >= MAX_ITEMS) {
    Note_Kept_Place(entry.tag, entry.name);
    return;
  }
  auto record = std::make_unique<Record>();
  Read_Fields(stream, *record, layout);
  // Only the displayed kinds have layer flags; a sticky note's line 5 sets nothing.
  if constexpr (requires { record->hide; }) Set_Layer_Flags(*record);
  // The place is noted with count before it grows, so it names the slot the record goes into.
  Note_Item_Place(entry.tag, count, entry.name);
  table[static_cast<size_t>(count++)] = std::move(record);
}

}  // namespace

int Load_Items(const std::string& folder) {
  Countdown_Count = Countup_Count = Notification_Count = 0;
  Stopwatch_Count = Stopwatch_down_Count = StickyNote_Count = 0;
  Forget_Item_Places();
  // The folder as the savers write it.
  const std::string items = Relative_Folder(folder);
  // Before any save of this run: a temporary of ours is never an item.
  platform::Remove_Stale_Temporaries(items);

  Read_Item_Files(
      items,
      [](const Item_Entry& entry, std::string&& bytes) {
        Line_Stream stream(std::move(bytes));
        const auto load = [&](auto& table, int& count, const auto& layout) {
          Load_One(entry, stream, table, count, layout);
        };
        switch (entry.tag) {
          case Item_Tag::cdw: load(Countdowns, Countdown_Count, Countdown_Layout); break;
          case Item_Tag::ups: load(Countups, Countup_Count, Countup_Layout); break;
          case Item_Tag::spw: load(Stopwatches, Stopwatch_Count, Stopwatch_Layout); break;
          case Item_Tag::sdw:
            load(Stopwatches_down, Stopwatch_down_Count, Stopwatch_down_Layout);
            break;
          case Item_Tag::nof: load(Notifications, Notification_Count, Notification_Layout); break;
          case Item_Tag::sti: load(StickyNotes, StickyNote_Count, StickyNote_Layout); break;
          // An untagged entry loads nothing.
          case Item_Tag::none: break;
        }
      },
      [](const Item_Entry& entry) { Note_Kept_Place(entry.tag, entry.name); });
  return 0;
}
