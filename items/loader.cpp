#include "items/loader.h"

#include "items/item_entries.h"
#include "items/item_tables.h"
#include "items/record_lines.h"

namespace {

std::array<Loaded_Files, static_cast<size_t>(Item_Tag::none)> Found;

Loaded_Files& Found_Of(Item_Tag tag) { return Found[static_cast<size_t>(tag)]; }

template <class Record>
void Set_Layer_Flags(Record& record) {
  if (record.window_l == LAYER_HIDDEN) record.hide = 1;
  if (record.window_l == LAYER_ON_TOP) record.YAOTV = 1;
}

template <class Record, size_t Lines>
void Load_One(const Item_Entry& entry, Line_Stream& stream, Item_Table<Record>& table, int& count,
              const std::array<Line_Field<Record>, Lines>& layout) {
  if (count >= MAX_ITEMS) {
    Found_Of(entry.tag).others.push_back(entry.name);
    return;
  }
  Found_Of(entry.tag).origins.push_back(entry.name);
  auto record = std::make_unique<Record>();
  Read_Fields(stream, *record, layout);
  // Only the displayed kinds have layer flags; a sticky note's line 5 sets nothing.
  if constexpr (requires { record->hide; }) Set_Layer_Flags(*record);
  table[static_cast<size_t>(count++)] = std::move(record);
}

}  // namespace

int Load_Items(const std::string& folder) {
  Countdown_Count = Countup_Count = Notification_Count = 0;
  Stopwatch_Count = Stopwatch_down_Count = StickyNote_Count = 0;

  Forget_Loaded_Files();
  Read_Item_Files(
      "." + folder,
      [](const Item_Entry& entry, std::string&& bytes) {
        Line_Stream stream(std::move(bytes));
        switch (entry.tag) {
          case Item_Tag::cdw:
            Load_One(entry, stream, Countdowns, Countdown_Count, Countdown_Layout);
            break;
          case Item_Tag::ups:
            Load_One(entry, stream, Countups, Countup_Count, Countup_Layout);
            break;
          case Item_Tag::spw:
            Load_One(entry, stream, Stopwatches, Stopwatch_Count, Stopwatch_Layout);
            break;
          case Item_Tag::sdw:
            Load_One(entry, stream, Stopwatches_down, Stopwatch_down_Count, Stopwatch_down_Layout);
            break;
          case Item_Tag::nof:
            Load_One(entry, stream, Notifications, Notification_Count, Notification_Layout);
            break;
          case Item_Tag::sti:
            Load_One(entry, stream, StickyNotes, StickyNote_Count, StickyNote_Layout);
            break;
          case Item_Tag::none: break;
        }
      },
      [](const Item_Entry& entry) { Found_Of(entry.tag).others.push_back(entry.name); });
  return 0;
}

const Loaded_Files& Loaded_Files_Of(Item_Tag tag) { return Found_Of(tag); }

void Forget_Loaded_Files() {
  for (Loaded_Files& files : Found) files = {};
}
