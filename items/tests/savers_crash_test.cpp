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
#include <random>
#include <thread>
#include <vector>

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
  Make_Item_Tables();
}

/// The disk until a number of steps (writes and exchanges) is used up, then nothing:
/// as if the program had been killed there.
class Store_Stopping_After final : public platform::File_Store {
 public:
  explicit Store_Stopping_After(int steps) : m_left(steps) {}
  bool Replace(const std::string& path, const std::string& bytes) override {
    return Step() && platform::Disk_File_Store().Replace(path, bytes);
  }
  bool Exchange(const std::string& from, const std::string& to) override {
    return Step() && platform::Disk_File_Store().Exchange(from, to);
  }
  void Sync(const std::string&) override {}
  int Left() const { return m_left; }

 private:
  bool Step() { return m_left-- > 0; }
  int m_left;
};

struct Placement {
  const char* what;
  std::vector<std::string> files;  ///< the file each index was read from, in listing order
  std::string read_only;           ///< one of them, or ""
};

/// The first line of every file of the folder, by file name.
std::map<std::string, std::string> Titles_In(const std::filesystem::path& folder) {
  std::map<std::string, std::string> titles;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    Line_Stream stream;
    if (stream.Open(entry.path().string()))
      titles[entry.path().filename().string()] = Read_Line(stream);
  }
  return titles;
}

/// Saves the countdowns, read from the placement's files, through a store that
/// stops after `steps`; the titles of the folder's files afterwards.
std::map<std::string, std::string> Save_Stopped_After(const Placement& placement, int steps,
                                                      int* left = nullptr) {
  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here(folder.Path());
  std::filesystem::create_directory("countdown");
  Make_Item_Tables();
  Countdown_Count = static_cast<int>(placement.files.size());
  for (int i = 0; i < Countdown_Count; ++i) {
    const std::string& file = placement.files[static_cast<size_t>(i)];
    testing_support::Write_File(folder.Path() / "countdown" / file,
                                "item " + std::to_string(i) + "\r\nold\r\n");
    if (file == placement.read_only) chmod(("countdown/" + file).c_str(), 0444);
    Countdowns[static_cast<size_t>(i)] = std::make_unique<Countdown_type>();
    Countdowns[static_cast<size_t>(i)]->names = "item " + std::to_string(i);
    Note_Item_Place(Item_Tag::cdw, i, file);  // as the loader does
  }
  Store_Stopping_After store(steps);
  platform::Set_File_Store(&store);
  testing::internal::CaptureStderr();
  Save_Countdowns();
  testing::internal::GetCapturedStderr();
  platform::Set_File_Store(nullptr);
  if (left) *left = store.Left();
  Make_Item_Tables();
  return Titles_In(folder.Path() / "countdown");
}

// The listing gives the indexes, the savers write item i to i.cdw: a saved kind is a
// reshuffle of its files, and a kill halfway through it must lose no item.
TEST(Saver_Crash, a_save_stopped_after_any_step_keeps_every_item_on_the_disk) {
  const Placement placements[] = {
      {"a cycle", {"1.cdw", "2.cdw", "3.cdw", "0.cdw"}, ""},
      {"a chain into a gap", {"3.cdw", "0.cdw", "1.cdw"}, ""},
      {"names that are no indexes", {"Birthday.cdw", "10.cdw", "1.cdw"}, ""},
      {"a read-only file in a swap", {"1.cdw", "0.cdw"}, "1.cdw"},
  };
  for (const Placement& placement : placements) {
    int left = 0;
    const auto finished = Save_Stopped_After(placement, INT_MAX, &left);
    const int steps = INT_MAX - left;
    for (int step = 0; step <= steps; ++step) {
      const auto titles = Save_Stopped_After(placement, step);
      for (size_t i = 0; i < placement.files.size(); ++i) {
        const std::string item = "item " + std::to_string(i);
        EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                                [&](const auto& file) { return file.second == item; }))
            << placement.what << ": " << item << " is lost after " << step << " of " << steps
            << " steps";
      }
    }
    // Done, every item is under its index (a read-only one as it was), and files of
    // other names still hold what they held.
    const size_t count = placement.files.size();
    for (size_t i = 0; i < count; ++i) {
      const std::string item = "item " + std::to_string(i);
      EXPECT_EQ(finished.at(std::to_string(i) + ".cdw"), item) << placement.what;
      const std::string& file = placement.files[i];
      if (!std::isdigit(static_cast<unsigned char>(file[0])) || std::stoul(file) >= count) {
        EXPECT_EQ(finished.at(file), item) << placement.what << ": " << file;
      }
    }
  }
}

}  // namespace
