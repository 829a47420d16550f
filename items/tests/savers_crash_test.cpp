#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "items/item_entries.h"
#include "items/item_places.h"
#include "items/item_tables.h"
#include "items/line_file.h"
#include "items/savers.h"
#include "platform/file_store.h"
#include "tests/support/temp_folder.h"

namespace {

// Two versions of every countdown, told apart by their title; both long enough
// that a write takes several system calls.
std::string Title(int version, int index) {
  return "version " + std::to_string(version) + " of " + std::to_string(index) +
         std::string(4000, static_cast<char>('a' + version));
}

void Fill_Countdowns(int version) {
  for (int i = 0; i < Countdown_Count; ++i) {
    Countdown_type& item = *Countdowns[static_cast<size_t>(i)];
    item.names = Title(version, i);
    item.comment = std::string(2000, static_cast<char>('A' + version));
    item.action = version + 1;
  }
}

[[noreturn]] void Save_Forever() {
  for (int version = 0;; version = 1 - version) {
    Fill_Countdowns(version);
    Save_Countdowns();
  }
}

/// True when the file is one of the two versions in full.
bool Is_Whole(const std::filesystem::path& path, int index) {
  Line_Stream stream;
  if (!stream.Open(path.string())) return false;
  for (int version = 0; version < 2; ++version) {
    Fill_Countdowns(version);
    Line_Stream copy(stream.Bytes());
    const std::string title = Read_Line(copy);
    if (title == Title(version, index)) {
      for (int line = 2; line < 13; ++line) Read_Line(copy);
      if (Read_Line(copy) != Countdowns[static_cast<size_t>(index)]->comment) return false;
      for (int line = 14; line < 44; ++line) Read_Line(copy);
      return Parse_Int(Read_Line(copy)) == version + 1 && copy.Position() == copy.Bytes().size();
    }
  }
  return false;
}

TEST(Saver_Crash, a_save_killed_at_any_moment_leaves_every_file_old_or_new) {
  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here(folder.Path());
  std::filesystem::create_directory("countdown");
  Make_Item_Tables();
  constexpr int ITEMS = 5;
  for (int i = 0; i < ITEMS; ++i)
    Countdowns[static_cast<size_t>(i)] = std::make_unique<Countdown_type>();
  Countdown_Count = ITEMS;
  Fill_Countdowns(0);
  Save_Countdowns();

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> moment_us(0, 3000);
  for (int round = 0; round < 60; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) Save_Forever();
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(random)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    for (int i = 0; i < ITEMS; ++i)
      ASSERT_TRUE(Is_Whole(folder.Path() / "countdown" / (std::to_string(i) + ".cdw"), i))
          << "item " << i << " after round " << round;
  }
  // The next start clears what the killed savers left; every item file stays.
  platform::Remove_Stale_Temporaries("countdown");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "countdown"))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"0.cdw", "1.cdw", "2.cdw", "3.cdw", "4.cdw"}));
  Make_Item_Tables();
}

/// The disk until a number of steps (writes, renames and removals) is used up, then
/// nothing: as if the program had been killed there. Without swaps it stands for a
/// file system that cannot exchange names.
class Store_Stopping_After final : public platform::File_Store {
 public:
  Store_Stopping_After(int steps, bool swaps) : m_left(steps), m_swaps(swaps) {}
  bool Replace(const std::string& path, const std::string& bytes) override {
    return Step() && Disk().Replace(path, bytes);
  }
  bool Exchange(const std::string& from, const std::string& to) override {
    return m_swaps && Step() && Disk().Exchange(from, to);
  }
  bool Sync(const std::string&) override { return true; }
  std::optional<platform::Staged_File> Stage(const std::string& path,
                                             const std::string& bytes) override {
    return Step() ? Disk().Stage(path, bytes) : std::nullopt;
  }
  bool Put_In_Place(const platform::Staged_File& staged) override {
    return Step() && Disk().Put_In_Place(staged);
  }
  bool Move(const std::string& from, const std::string& to) override {
    return Step() && Disk().Move(from, to);
  }
  bool Remove(const std::string& path) override { return Step() && Disk().Remove(path); }
  int Left() const { return m_left; }

 private:
  static platform::File_Store& Disk() { return platform::Disk_File_Store(); }
  bool Step() { return m_left-- > 0; }
  int m_left;
  bool m_swaps;
};

struct Placement {
  const char* what;
  std::vector<std::string> files;  ///< the file each index was read from, in listing order
  std::string read_only;           ///< one of them, or ""
};

std::string Old_Bytes(size_t index) { return "item " + std::to_string(index) + "\r\nold\r\n"; }

/// The item a file holds whole, as it was or as saved ("new" on its comment line and
/// not a line more); nothing for a torn or foreign file.
std::optional<size_t> Whole_Item(const std::string& bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (bytes == Old_Bytes(i)) return i;
    Line_Stream saved(bytes);
    if (Read_Line(saved) != "item " + std::to_string(i)) continue;
    for (int line = 2; line < 13; ++line) Read_Line(saved);
    const bool is_new = Read_Line(saved) == "new";
    for (int line = 14; line <= 44; ++line) Read_Line(saved);
    if (is_new && saved.Position() == bytes.size()) return i;
  }
  return std::nullopt;
}

bool Is_Index_Name(const std::string& name, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (name == std::to_string(i) + ".cdw") return true;
  return false;
}

/// The bytes of every file of the folder, by file name.
std::map<std::string, std::string> Files_In(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = testing_support::Read_File(entry.path());
  return files;
}

/// Saves the countdowns, read from the placement's files, through a store that
/// stops after `steps`; the folder's files afterwards.
std::map<std::string, std::string> Save_Stopped_After(const Placement& placement, int steps,
                                                      bool swaps, int* left = nullptr,
                                                      std::string* messages = nullptr) {
  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here(folder.Path());
  std::filesystem::create_directory("countdown");
  Make_Item_Tables();
  Countdown_Count = static_cast<int>(placement.files.size());
  for (int i = 0; i < Countdown_Count; ++i) {
    const std::string& file = placement.files[static_cast<size_t>(i)];
    testing_support::Write_File(folder.Path() / "countdown" / file,
                                Old_Bytes(static_cast<size_t>(i)));
    if (file == placement.read_only) chmod(("countdown/" + file).c_str(), 0444);
    Countdowns[static_cast<size_t>(i)] = std::make_unique<Countdown_type>();
    Countdowns[static_cast<size_t>(i)]->names = "item " + std::to_string(i);
    Countdowns[static_cast<size_t>(i)]->comment = "new";
    Note_Item_Place(Item_Tag::cdw, i, file);  // as the loader does
  }
  Store_Stopping_After store(steps, swaps);
  platform::Scoped_Install stopping(platform::File_Store_Seam(), store);
  testing::internal::CaptureStderr();
  Save_Countdowns();
  const std::string said = testing::internal::GetCapturedStderr();
  if (left) *left = store.Left();
  if (messages) *messages = said;
  Make_Item_Tables();
  return Files_In(folder.Path() / "countdown");
}

const Placement Placements[] = {
    {"two in each other's files", {"1.cdw", "0.cdw"}, ""},
    {"a cycle", {"1.cdw", "2.cdw", "3.cdw", "0.cdw"}, ""},
    {"a cycle whose first name aside is taken", {"Trip.cdw", "2.cdw", "1.cdw", "2.moved.cdw"}, ""},
    {"a chain into a gap", {"3.cdw", "0.cdw", "1.cdw"}, ""},
    {"a chain out of a gap", {"1.cdw", "2.cdw", "5.cdw"}, ""},
    {"names that are no indexes", {"Birthday.cdw", "10.cdw", "1.cdw"}, ""},
    {"a read-only file in a swap", {"1.cdw", "0.cdw"}, "1.cdw"},
};

// The listing gives the indexes, the savers write item i to i.cdw: a saved kind is a
// reshuffle of its files, and a kill halfway through it must lose no item, whether
// the file system swaps names or not.
TEST(Saver_Crash, a_save_stopped_after_any_step_keeps_every_item_whole_in_an_item_file) {
  for (const bool swaps : {true, false}) {
    for (const Placement& placement : Placements) {
      const std::string what = std::string(placement.what) + (swaps ? "" : ", no swaps");
      const size_t count = placement.files.size();
      int left = 0;
      const auto finished = Save_Stopped_After(placement, INT_MAX, swaps, &left);
      const int steps = INT_MAX - left;
      for (int step = 0; step <= steps; ++step) {
        std::vector<bool> present(count);
        for (const auto& [name, bytes] : Save_Stopped_After(placement, step, swaps)) {
          if (Item_Tag_Of(name) != Item_Tag::cdw) continue;  // no item the next start loads
          const std::optional<size_t> item = Whole_Item(bytes, count);
          EXPECT_TRUE(item) << what << ": " << name << " is torn after " << step << " steps";
          if (item) present[*item] = true;
        }
        for (size_t i = 0; i < count; ++i)
          EXPECT_TRUE(present[i]) << what << ": item " << i << " is lost after " << step << " of "
                                  << steps << " steps";
      }
      // Done, every item is under its index with its new bytes (a read-only one as it
      // was), files of other names still hold what they held, and nothing else is left.
      for (size_t i = 0; i < count; ++i) {
        const std::string& file = placement.files[i];
        const std::string index_name = std::to_string(i) + ".cdw";
        // Without swaps a read-only file blocks its swap: both items stay where they were.
        const bool stays = !swaps && !placement.read_only.empty();
        const std::string& saved = finished.at(stays ? file : index_name);
        EXPECT_EQ(Whole_Item(saved, count), i) << what << ": " << index_name;
        if (!stays && file != placement.read_only) {
          EXPECT_NE(saved, Old_Bytes(i)) << what << ": " << index_name;
        }
        if (!Is_Index_Name(file, count)) {
          EXPECT_EQ(finished.at(file), Old_Bytes(i)) << what << ": " << file;
        }
      }
      for (const auto& entry : finished)
        EXPECT_EQ(Item_Tag_Of(entry.first), Item_Tag::cdw) << what << ": " << entry.first;
    }
  }
}

// Where an item cannot be saved because another item's file stays under its name, the
// message names the file that still holds it.
TEST(Saver_Crash, an_unsaved_item_is_named_by_the_file_it_stays_in) {
  std::string messages;
  const Placement locked = {"a read-only file in a swap", {"1.cdw", "0.cdw"}, "1.cdw"};
  const auto files = Save_Stopped_After(locked, INT_MAX, false, nullptr, &messages);
  EXPECT_EQ(files.at("1.cdw"), Old_Bytes(0));
  EXPECT_EQ(files.at("0.cdw"), Old_Bytes(1));
  // Item 1 cannot write the read-only 1.cdw, so item 0 finds item 1 under 0.cdw.
  EXPECT_EQ(messages, "Can't save 'countdown/1.cdw'\nCan't save 'countdown/0.cdw'\n");
}

}  // namespace
