#include "items/savers.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "items/item_entries.h"
#include "items/item_places.h"
#include "items/item_tables.h"
#include "items/program_layout.h"
#include "items/record_lines.h"
#include "items/skin_updates.h"
#include "platform/file_store.h"

namespace {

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

std::string Path_Of(const std::string& name) { return Relative_Item_Path(name); }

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

using Kind_Bytes = std::vector<std::optional<std::string>>;

/// The file the message names: the one the item is still in when another item's file
/// stands under its name, else the name that could not be written.
void Report_Unsaved(Item_Tag tag, int index) {
  const std::string own = Index_Name(index, tag);
  const int holder = Item_At_Place(tag, own);
  const std::string place = Item_Place(tag, index);
  const std::string name = holder >= 0 && holder != index && !place.empty() ? place : own;
  std::fprintf(stderr, "Can't save '%s'\n", Path_Of(name).c_str());
}

/// True when what stands under the item's name must stay: a file that gave no item,
/// or another item that could not be moved aside.
bool Is_Blocked(Item_Tag tag, int index) {
  const std::string name = Index_Name(index, tag);
  const int holder = Item_At_Place(tag, name);
  return Is_Kept_Place(tag, name) || (holder >= 0 && holder != index);
}

/// Each item's file replaced in one step, where the names are already sorted out.
void Replace_Each(Item_Tag tag, const Kind_Bytes& bytes) {
  for (int i = 0; i < static_cast<int>(bytes.size()); ++i) {
    const std::optional<std::string>& item = bytes[static_cast<size_t>(i)];
    const std::string name = Index_Name(i, tag);
    if (!Is_Blocked(tag, i) && item && platform::Current_File_Store().Replace(Path_Of(name), *item))
      Note_Item_Place(tag, i, name);
    else
      Report_Unsaved(tag, i);
  }
}

/// Where names cannot be swapped: every new file is written and synced beside its
/// target first, then each is renamed into place after the item whose old file it
/// replaces has been put in its own place. A kill therefore never loses an item; at
/// worst, during the renames, an item is in two files.
class Staged_Save {
 public:
  Staged_Save(Item_Tag tag, const Kind_Bytes& bytes)
      : m_tag(tag), m_staged(bytes.size()), m_state(bytes.size(), State::waiting) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      const std::string name = Index_Name(static_cast<int>(i), tag);
      if (bytes[i] && !Is_Kept_Place(tag, name))
        m_staged[i] = Store().Stage(Path_Of(name), *bytes[i]);
    }
  }

  void Run() {
    for (int i = 0; i < Count(); ++i)
      if (m_state[static_cast<size_t>(i)] == State::waiting) Place_Chain(i);
    // An old file moved aside is a second copy once its item is in its own file.
    for (const std::string& aside : m_moved_aside)
      if (Item_At_Place(m_tag, aside) < 0) Store().Remove(Path_Of(aside));
  }

 private:
  enum class State { waiting, on_the_way, done };

  static platform::File_Store& Store() { return platform::Current_File_Store(); }
  int Count() const { return static_cast<int>(m_staged.size()); }

  /// The item that another item's file under this one's name holds, while it waits.
  int Waiting_Holder(int index) const {
    const int holder = Item_At_Place(m_tag, Index_Name(index, m_tag));
    if (holder < 0 || holder == index || holder >= Count()) return -1;
    return m_staged[static_cast<size_t>(holder)] &&
                   m_state[static_cast<size_t>(holder)] != State::done
               ? holder
               : -1;
  }

  /// Follows the items that hold each other's names to one that can go in place, then
  /// puts them in place from that end; a cycle is opened by moving one file aside.
  void Place_Chain(int first) {
    std::vector<int> chain{first};
    for (;;) {
      const int index = chain.back();
      m_state[static_cast<size_t>(index)] = State::on_the_way;
      const int holder = Waiting_Holder(index);
      if (holder < 0) break;
      if (m_state[static_cast<size_t>(holder)] == State::on_the_way) {
        Move_Aside(holder);
        break;
      }
      chain.push_back(holder);
    }
    for (auto index = chain.rbegin(); index != chain.rend(); ++index) Put_In_Place(*index);
  }

  void Move_Aside(int index) {
    const std::string place = Item_Place(m_tag, index);
    const std::string stem = place.substr(0, place.size() - Tag_Text(m_tag).size() - 1) + ".moved";
    // A name the folder lacks; still an item file, so a kill now loses nothing.
    for (int attempt = 0; attempt < 100; ++attempt) {
      // Appended part by part: at -O3, GCC 12 takes "literal" + std::string&& for an
      // overlapping copy (-Wrestrict, a false alarm).
      std::string aside = stem;
      if (attempt) (aside += '-') += std::to_string(attempt);
      (aside += '.') += Tag_Text(m_tag);
      if (Store().Move(Path_Of(place), Path_Of(aside))) {
        Note_Item_Place(m_tag, index, aside);
        m_moved_aside.push_back(aside);
        return;
      }
    }
  }

  void Put_In_Place(int index) {
    const auto slot = static_cast<size_t>(index);
    m_state[slot] = State::done;
    const std::optional<platform::Staged_File>& staged = m_staged[slot];
    const bool blocked = Is_Blocked(m_tag, index);
    if (staged && !blocked && Store().Put_In_Place(*staged)) {
      Note_Item_Place(m_tag, index, Index_Name(index, m_tag));
      return;
    }
    if (staged && blocked) Store().Remove(staged->temporary);
    Report_Unsaved(m_tag, index);
  }

  Item_Tag m_tag;
  std::vector<std::optional<platform::Staged_File>> m_staged;
  std::vector<State> m_state;
  std::vector<std::string> m_moved_aside;
};

/// Writes a kind whose items' new bytes are made. Where another item's file still
/// stands under an item's name, the names could not be swapped: the kind goes the
/// staged way.
void Write_Kind(Item_Tag tag, const Kind_Bytes& bytes) {
  const int count = static_cast<int>(bytes.size());
  bool held = false;
  for (int i = 0; i < count && !held; ++i) {
    const int holder = Item_At_Place(tag, Index_Name(i, tag));
    held = holder >= 0 && holder != i;
  }
  if (held)
    Staged_Save(tag, bytes).Run();
  else
    Replace_Each(tag, bytes);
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
  Kind_Bytes bytes;
  for (int i = 0; i < count; ++i) {
    Record& item = *table[static_cast<size_t>(i)];
    if (item.the_window) read_back(item);
    Set_Layer_Line(item);
    bytes.push_back(File_Bytes(item, layout));
  }
  Write_Kind(tag, bytes);
}

}  // namespace

int Save_Countdowns() {
  Bring_Items_To_Their_Names(Item_Tag::cdw, Countdown_Count);
  Kind_Bytes bytes;
  for (int i = 0; i < Countdown_Count; ++i) {
    Countdown_type& item = *Countdowns[static_cast<size_t>(i)];
    if (item.the_window) Installed_Skin_Updates().update_cdw_xy(item);
    Set_Layer_Line(item);
    if (item.remind == STATE_DONE) item.remind = REMIND_ARMED;
    // A snooze alert open now is written as an armed snooze; the record keeps its code.
    Countdown_type written = item;
    if (written.snooze == STATE_SHOWN) written.snooze = SNOOZE_ARMED;
    bytes.push_back(File_Bytes(written, Countdown_Layout));
  }
  Write_Kind(Item_Tag::cdw, bytes);
  return 0;
}

int Save_Notifications() {
  Bring_Items_To_Their_Names(Item_Tag::nof, Notification_Count);
  Kind_Bytes bytes;
  for (int i = 0; i < Notification_Count; ++i)
    bytes.push_back(File_Bytes(*Notifications[static_cast<size_t>(i)], Notification_Layout));
  Write_Kind(Item_Tag::nof, bytes);
  return 0;
}

int Save_Countups() {
  Save_Displayed(Countups, Countup_Count, Item_Tag::ups, Countup_Layout,
                 [](Countup_type& item) { Installed_Skin_Updates().update_ups_xy(item); });
  return 0;
}

int Save_Stopwatches() {
  Save_Displayed(Stopwatches, Stopwatch_Count, Item_Tag::spw, Stopwatch_Layout,
                 [](Stopwatch_type& item) { Installed_Skin_Updates().update_spw_xy(item); });
  return 0;
}

int Save_Stopwatches_down() {
  Save_Displayed(Stopwatches_down, Stopwatch_down_Count, Item_Tag::sdw, Stopwatch_down_Layout,
                 [](Stopwatch_down_type& item) { Installed_Skin_Updates().update_sdw_xy(item); });
  return 0;
}

void Sync_Item_Files() {
  const std::string folder = Relative_Item_Folder();
  if (!platform::Current_File_Store().Sync(folder))
    std::fprintf(stderr, "Can't sync '%s'\n", folder.c_str());
}
