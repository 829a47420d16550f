#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "items/item_tables.h"
#include "items/line_file.h"
#include "items/savers.h"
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

}  // namespace
