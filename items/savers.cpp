#include "items/savers.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "items/item_entries.h"
#include "items/item_frames.h"
#include "items/item_places.h"
#include "items/item_tables.h"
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

std::string Index_Name(int index, Item_Tag tag) {
  return std::to_string(index) + "." + std::string(Tag_Text(tag));
}

std::string Path_Of(const std::string& name) { return std::string(ITEM_FOLDER) + "/" + name; }

/// True for the name of an index that a save of `count` items writes.
bool Written_By_The_Save(const std::string& name, Item_Tag tag, int count) {
  int index = -1;
  std::from_chars(name.data(), name.data() + name.size(), index);
  return index >= 0 && index < count && name == Index_Name(index, tag);
}

/// An item's index is its place in the folder's listing, which seldom follows the
/// names, so saving a kind mostly reshuffles its files. Before the kind is written,
/// each item in a file that another item's save writes over first swaps names with
/// the file of its own index, in one step: the reshuffle is then done by the time
/// anything is written, and every item is on the disk, old or new, at every moment.
void Bring_Items_To_Their_Names(Item_Tag tag, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string place = Item_Place(tag, i);
    const std::string own = Index_Name(i, tag);
    if (place == own || !Written_By_The_Save(place, tag, count) || Is_Kept_Place(tag, own))
      continue;
    const int other = Item_At_Place(tag, own);
    if (!platform::Current_File_Store().Exchange(Path_Of(place), Path_Of(own))) continue;
    Note_Item_Place(tag, i, own);
    if (other >= 0) Note_Item_Place(tag, other, place);
  }
}

template <class Record, size_t Lines>
void Save_Item(int index, Item_Tag tag, const Record& record,
               const std::array<Line_Field<Record>, Lines>& layout) {
  const std::string name = Index_Name(index, tag);
  // What stands under the name and could not be moved aside stays: the item keeps
  // its old file rather than another file being lost.
  const int holder = Item_At_Place(tag, name);
  const bool blocked = Is_Kept_Place(tag, name) || (holder >= 0 && holder != index);
  const std::optional<std::string> bytes = File_Bytes(record, layout);
  if (!blocked && bytes && platform::Current_File_Store().Replace(Path_Of(name), *bytes))
    Note_Item_Place(tag, index, name);
  else
    std::fprintf(stderr, "Can't save '%s'\n", Path_Of(name).c_str());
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
  Bring_Items_To_Their_Names(tag, count);
  for (int i = 0; i < count; ++i) {
    Record& item = *table[static_cast<size_t>(i)];
    if (item.the_window) read_back(item);
    Set_Layer_Line(item);
    Save_Item(i, tag, item, layout);
  }
}

}  // namespace

int Save_Countdowns() {
  Bring_Items_To_Their_Names(Item_Tag::cdw, Countdown_Count);
  for (int i = 0; i < Countdown_Count; ++i) {
    Countdown_type& item = *Countdowns[static_cast<size_t>(i)];
    if (item.the_window) Frames_Of_Items().update_cdw_xy(item);
    Set_Layer_Line(item);
    if (item.remind == STATE_DONE) item.remind = REMIND_ARMED;
    // A snooze alert open now is written as an armed snooze; the record keeps its code.
    Countdown_type written = item;
    if (written.snooze == STATE_SHOWN) written.snooze = SNOOZE_ARMED;
    Save_Item(i, Item_Tag::cdw, written, Countdown_Layout);
  }
  return 0;
}

int Save_Notifications() {
  Bring_Items_To_Their_Names(Item_Tag::nof, Notification_Count);
  for (int i = 0; i < Notification_Count; ++i)
    Save_Item(i, Item_Tag::nof, *Notifications[static_cast<size_t>(i)], Notification_Layout);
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
