/*
 * Tests Load_Items, which scans the countdown folder under the working directory in listing order.
 * Each readable regular file whose last dot is followed by a known lower-case tag becomes an item
 * in that tag's table. Each line of the file fills the next field of the item; when the file runs
 * out, the later fields keep their construction values. The tests cover unreadable entries, a
 * sparse 4 GiB file, a line too long for the address space (run in a child process) and stale
 * temporary files from a save that was killed.
 */
#include "items/loader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "items/item_tables.h"
#include "items/savers.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Temp_Folder;
using testing_support::Working_Directory;
using testing_support::Write_File;

// Item files end each line with CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

class Loader : public testing::Test {
 protected:
  void SetUp() override { Make_Item_Tables(); }
  void TearDown() override { Make_Item_Tables(); }
  void Item(const std::string& name, const std::string& bytes) {
    Write_File(folder.Path() / "countdown" / name, bytes);
  }
  // The working directory is switched only for the load; as these tests show, the folder argument
  // is taken relative to it.
  void Load() {
    Working_Directory here(folder.Path());
    Load_Items("/countdown");
  }
  Temp_Folder folder;
};

TEST_F(Loader, takes_only_readable_files_with_an_exact_lower_case_tag) {
  Item("0.cdw", Lines({"Zero"}));
  Item("Trip.ups", Lines({"Trip"}));
  Item("x.CDW", Lines({"capitals"}));
  Item("notes.txt", Lines({"notes"}));
  Item("a.b.nof", Lines({"dotted"}));
  Item("a.nof.bak", Lines({"backup"}));
  Item(".cdw", Lines({"dot only"}));
  Item("old.tim", Lines({"tim"}));
  Item("style/1.sty", "1\r\n1\r\n");
  std::filesystem::create_directories(folder.Path() / "countdown" / "title" / "1");
  std::filesystem::create_directories(folder.Path() / "countdown" / "d.cdw");
  Load();
  EXPECT_EQ(Countdown_Count, 2);
  EXPECT_EQ(Countup_Count, 1);
  EXPECT_EQ(Notification_Count, 1);
  EXPECT_EQ(Countups[0]->name, "Trip");
  EXPECT_EQ(Notifications[0]->name, "dotted");
  std::set<std::string> names{Countdowns[0]->names, Countdowns[1]->names};
  EXPECT_EQ(names, (std::set<std::string>{"Zero", "dot only"}));
}

TEST_F(Loader, a_read_only_item_loads_like_any_other) {
  Item("ro.spw", Lines({"Read only"}));
  // Files are only read while loading, so mode 0444 does not stop the load.
  chmod((folder.Path() / "countdown" / "ro.spw").c_str(), 0444);
  Load();
  ASSERT_EQ(Stopwatch_Count, 1);
  EXPECT_EQ(Stopwatches[0]->name, "Read only");
}

TEST_F(Loader, an_entry_that_cannot_be_read_is_no_item) {
  Item("kept.cdw", Lines({"Kept"}));
  std::filesystem::create_symlink("missing.cdw", folder.Path() / "countdown" / "dangling.cdw");
  Item("locked.cdw", Lines({"Locked"}));
  // Both a dangling link and a file with mode 0000 fail to open and are left out without stopping
  // the load.
  chmod((folder.Path() / "countdown" / "locked.cdw").c_str(), 0000);
  Load();
  std::set<std::string> names;
  for (int i = 0; i < Countdown_Count; ++i) names.insert(Countdowns[i]->names);
  // Root reads every file, so there only the dangling link is unreadable.
  const std::set<std::string> expected =
      geteuid() == 0 ? std::set<std::string>{"Kept", "Locked"} : std::set<std::string>{"Kept"};
  EXPECT_EQ(names, expected);
}

// The listing is not sorted: "10" may come before "2", and index i is simply the i-th file listed.
TEST_F(Loader, indexes_follow_the_listing_order_not_the_names) {
  for (const char* name : {"10.cdw", "2.cdw", "Birthday.cdw", "0.cdw"}) Item(name, Lines({name}));
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "countdown"))
    listed.push_back(entry.path().filename().string());  // readdir order
  Load();
  ASSERT_EQ(Countdown_Count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Countdowns[i]->names, listed[i]);
}

TEST_F(Loader, reads_every_line_of_a_countdown_into_its_field) {
  std::string text = "Party\r\n";
  for (int line = 2; line <= 44; ++line) text += std::to_string(line * 10) + "\r\n";
  // Lines 13 and 14 are texts.
  text.replace(text.find("130\r\n"), 3, "note");
  text.replace(text.find("140\r\n"), 3, "http://x");
  Item("p.cdw", text);
  Load();
  const Countdown_type& c = *Countdowns[0];
  EXPECT_EQ(c.names, "Party");
  EXPECT_EQ(c.window_x, 20);
  EXPECT_EQ(c.window_type, 60);
  EXPECT_EQ(c.y, 70);
  EXPECT_EQ(c.s, 120);
  EXPECT_EQ(c.comment, "note");
  EXPECT_EQ(c.url, "http://x");
  EXPECT_EQ(c.remind, 150);
  EXPECT_EQ(c.snooze, 160);
  EXPECT_EQ(c.repeat_y, 170);
  EXPECT_EQ(c.remind_y, 230);
  EXPECT_EQ(c.snooze_s, 340);
  EXPECT_EQ(c.preformrepeat, 350);
  EXPECT_EQ(c.mon, 360);
  EXPECT_EQ(c.week, 430);
  EXPECT_EQ(c.action, 440);
  // Run-time fields keep their construction values.
  EXPECT_EQ(c.done, 0);
  EXPECT_EQ(c.number_of_snoozes, 1);
}

TEST_F(Loader, an_empty_file_gives_an_empty_item_and_a_short_timer_has_no_action) {
  // An empty file still makes an item, with empty texts and zero numbers.
  Item("empty.cdw", "");
  Item("short.sdw", Lines({"Eggs", "1", "2", "255", "0", "1", "600", "0", "0", "0", "0", "0", "0",
                           "0", "done", "url"}));
  Load();
  ASSERT_EQ(Countdown_Count, 1);
  EXPECT_EQ(Countdowns[0]->names, "");
  EXPECT_EQ(Countdowns[0]->window_l, 0);
  EXPECT_EQ(Countdowns[0]->action, 0);
  ASSERT_EQ(Stopwatch_down_Count, 1);
  EXPECT_EQ(Stopwatches_down[0]->miliseconds_start, 600);
  EXPECT_EQ(Stopwatches_down[0]->url, "url");
  EXPECT_EQ(Stopwatches_down[0]->action, 0);
}

TEST_F(Loader, layer_line_sets_the_hidden_and_on_top_flags) {
  struct Case {
    const char* layer;
    int hide, on_top;
  };
  // The fifth line is the layer: 1 sets on-top, 2 sets hidden, and any other value sets neither,
  // while window_l keeps the raw value.
  const Case cases[] = {{"0", 0, 0}, {"1", 0, 1}, {"2", 1, 0}, {"3", 0, 0}, {"-1", 0, 0}};
  int index = 0;
  for (const auto& c : cases)
    Item(std::to_string(index++) + ".ups", Lines({"u", "0", "0", "255", c.layer}));
  Item("note.sti", Lines({"sticky", "0", "0", "255", "2"}));
  Load();
  ASSERT_EQ(Countup_Count, 5);
  for (int i = 0; i < Countup_Count; ++i) {
    // Items are listed in no fixed order, so each countup is matched to its case through the
    // stored layer.
    const auto& c = *std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) {
      return Countups[i]->window_l == std::stoi(k.layer);
    });
    EXPECT_EQ(Countups[i]->hide, c.hide) << "layer " << c.layer;
    EXPECT_EQ(Countups[i]->YAOTV, c.on_top) << "layer " << c.layer;
  }
  ASSERT_EQ(StickyNote_Count, 1);
  EXPECT_EQ(StickyNotes[0]->window_l, 2);
}

TEST_F(Loader, a_nul_byte_ends_a_line_and_shifts_the_later_fields) {
  Item("n.cdw", std::string("Name\0"
                            "15\r\n20\r\n",
                            13));
  Load();
  EXPECT_EQ(Countdowns[0]->names, "Name");
  EXPECT_EQ(Countdowns[0]->window_x, 15);
  EXPECT_EQ(Countdowns[0]->window_y, 20);
}

TEST_F(Loader, a_missing_folder_loads_nothing) {
  Load();
  EXPECT_EQ(Countdown_Count + Countup_Count + Notification_Count + Stopwatch_Count +
                Stopwatch_down_Count + StickyNote_Count,
            0);
}

// A sparse file reads as NUL bytes, each of which ends a line: only 44 bytes are taken.
TEST_F(Loader, a_huge_file_loads_as_an_item_of_its_first_lines) {
  Item("huge.cdw", "");
  // Extends the file to 4 GiB without writing any data.
  ASSERT_EQ(truncate((folder.Path() / "countdown/huge.cdw").c_str(), off_t{4} << 30), 0);
  Item("other.cdw", Lines({"Other"}));
  Load();
  ASSERT_EQ(Countdown_Count, 2);
  // The other file names its item "Other", so the item with the empty name is the huge one.
  const Countdown_type& huge = Countdowns[0]->names.empty() ? *Countdowns[0] : *Countdowns[1];
  EXPECT_EQ(huge.names, "");
  EXPECT_EQ(huge.url, "");
  EXPECT_EQ(huge.window_type, 0);
  EXPECT_EQ(huge.action, 0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_LIMIT_WORKS = false;  // the sanitizer reserves far more address space
#else
constexpr bool ADDRESS_LIMIT_WORKS = true;
#endif

/// The address space the process uses now.
rlim_t Address_Space_In_Use() {
  // The first field of /proc/self/statm is the total program size in pages; 0 is used if it cannot
  // be read.
  unsigned long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// A line that cannot be held costs that file its item, not the start: the other
// items load, and the file stays as it is through a save. The address space left is
// kept small so that a line larger than all of it is quick to write.
TEST_F(Loader, a_file_whose_lines_cannot_be_held_is_no_item_and_stays) {
  if (!ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "an address-space limit stops the sanitizer";
  // 128 MiB is kept free above what is in use, and the 160 MiB line below can never fit into it.
  constexpr rlim_t HEADROOM = rlim_t{128} << 20;
  const rlim_t limit = Address_Space_In_Use() + HEADROOM;
  constexpr off_t LINE = off_t{160} << 20;  // no line end in it
  const std::filesystem::path huge = folder.Path() / "countdown/0.cdw";
  Item("0.cdw", "");
  {
    // The line is written in 1 MiB blocks of 'x', 160 writes in all, with no line end.
    const int fd = open(huge.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string block(1 << 20, 'x');
    for (off_t written = 0; written < LINE; written += static_cast<off_t>(block.size()))
      ASSERT_EQ(write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
    close(fd);
  }
  Item("other.cdw", Lines({"Other"}));
  // EXPECT_EXIT runs this in a child process, so the address-space limit never reaches the test
  // process itself.
  const auto load_and_save = [&] {
    const rlimit address_space{.rlim_cur = limit, .rlim_max = limit};
    setrlimit(RLIMIT_AS, &address_space);
    Load();
    const bool others_loaded = Countdown_Count == 1 && Countdowns[0]->names == "Other";
    Working_Directory here(folder.Path());
    // Saving after the failed load must leave the unread file at its full length.
    Save_Countdowns();
    _exit(others_loaded && std::filesystem::file_size(huge) == static_cast<uintmax_t>(LINE) ? 0
                                                                                            : 1);
  };
  // The child must exit with 0 and report the unreadable file on stderr.
  EXPECT_EXIT(load_and_save(), testing::ExitedWithCode(0), "Can't read 'countdown/0.cdw'\n");
  // The parent checks the length once more after the child has gone.
  EXPECT_EQ(std::filesystem::file_size(huge), static_cast<uintmax_t>(LINE));
}

TEST_F(Loader, clears_the_temporaries_a_killed_save_left) {
  // The pid of a child that has already exited and been reaped, so no running process owns the
  // temporary named after it.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  // The name follows the pattern a save uses for its temporaries: a dot, the item file, the pid, a
  // counter and .tmp.
  const std::string stale = ".0.cdw." + std::to_string(ended) + "-0.tmp";
  Item(stale, Lines({"Half"}));
  Item("0.cdw", Lines({"Zero"}));
  Load();
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "countdown" / stale));
  // The temporary is deleted and is not loaded as an item.
  EXPECT_EQ(Countdown_Count, 1);
}

}  // namespace
