#include "items/savers.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "items/item_frames.h"
#include "items/item_tables.h"
#include "items/loader.h"
#include "items/record_lines.h"
#include "platform/file_store.h"

namespace {

constexpr const char* ITEM_FOLDER = "countdown";

/// The file's bytes, made in memory so the file itself is written in one step.
template <class Record, size_t Lines>
std::optional<std::string> File_Bytes(const Record& record,
                                      const std::array<Line_Field<Record>, Lines>& layout) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  if (!stream) return std::nullopt;
  const bool written = Write_Fields(stream, record, layout);
  const bool closed = std::fclose(stream) == 0;
  const std::unique_ptr<char, decltype(&std::free)> owned(buffer, std::free);
  if (!written || !closed) return std::nullopt;
  return std::string(buffer, size);
}

std::string Item_Path(int index, Item_Tag tag) {
  return std::string(ITEM_FOLDER) + "/" + std::to_string(index) + "." + std::string(Tag_Text(tag));
}

void Report_Unsaved(int index, Item_Tag tag) {
  std::fprintf(stderr, "Can't save '%s'\n", Item_Path(index, tag).c_str());
}

/// True when the item's file now holds it.
template <class Record, size_t Lines>
bool Save_Item(int index, Item_Tag tag, const Record& record,
               const std::array<Line_Field<Record>, Lines>& layout) {
  const std::optional<std::string> bytes = File_Bytes(record, layout);
  if (bytes && platform::Current_File_Store().Replace(Item_Path(index, tag), *bytes)) return true;
  Report_Unsaved(index, tag);
  return false;
}

/// Each item of the kind through `save` (which tells whether it was written), in an
/// order that loses no item's only file.
template <class Save>
void Save_Kind(Item_Tag tag, int count, Save save) {
  Save_Without_Loss(
      tag, count, Loaded_Files_Of(tag),
      [tag](int index) {
        return platform::Current_File_Store().Replaceable(Item_Path(index, tag));
      },
      save, [tag](int index) { Report_Unsaved(index, tag); });
}

/// A hidden item is written hidden, even when it was on top.
template <class Record>
void Set_Layer_Line(Record& item) {
  item.window_l = item.YAOTV;
  if (item.hide == 1) item.window_l = LAYER_HIDDEN;
}

/// The read-back, layer and writing steps every displayed kind shares.
template <class Record, size_t Lines, class Read_Back>
void Save_Displayed(Item_Table<Record>& table, int count, Item_Tag tag,
                    const std::array<Line_Field<Record>, Lines>& layout, Read_Back read_back) {
  Save_Kind(tag, count, [&](int i) {
    Record& item = *table[static_cast<size_t>(i)];
    if (item.the_window) read_back(item);
    Set_Layer_Line(item);
    return Save_Item(i, tag, item, layout);
  });
}

}  // namespace

int Save_Countdowns() {
  Save_Kind(Item_Tag::cdw, Countdown_Count, [](int i) {
    Countdown_type& item = *Countdowns[static_cast<size_t>(i)];
    if (item.the_window) Frames_Of_Items().update_cdw_xy(item);
    Set_Layer_Line(item);
    if (item.remind == STATE_DONE) item.remind = REMIND_ARMED;
    // A snooze alert open now is written as an armed snooze; the record keeps its code.
    Countdown_type written = item;
    if (written.snooze == STATE_SHOWN) written.snooze = SNOOZE_ARMED;
    return Save_Item(i, Item_Tag::cdw, written, Countdown_Layout);
  });
  return 0;
}

int Save_Notifications() {
  Save_Kind(Item_Tag::nof, Notification_Count, [](int i) {
    return Save_Item(i, Item_Tag::nof, *Notifications[static_cast<size_t>(i)], Notification_Layout);
  });
  return 0;
}

int Save_Countups() {
  Save_Displayed(Countups, Countup_Count, Item_Tag::ups, Countup_Layout,
                 [](Countup_type& item) { Frames_Of_Items().update_ups_xy(item); });
  return 0;
}

int Save_Stopwatches() {
  Save_Displayed(Stopwatches, Stopwatch_Count, Item_Tag::spw, Stopwatch_Layout,
                 [](Stopwatch_type& item) { Frames_Of_Items().update_spw_xy(item); });
  return 0;
}

int Save_Stopwatches_down() {
  Save_Displayed(Stopwatches_down, Stopwatch_down_Count, Item_Tag::sdw, Stopwatch_down_Layout,
                 [](Stopwatch_down_type& item) { Frames_Of_Items().update_sdw_xy(item); });
  return 0;
}

void Sync_Item_Files() { platform::Current_File_Store().Sync(ITEM_FOLDER); }
