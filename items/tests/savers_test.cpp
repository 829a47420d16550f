/*
 * Tests the savers of every item kind against real files in a temporary folder made the working
 * directory. Items are loaded with Load_Items, then saved, then often loaded again. The savers
 * write item i under its index name and take window positions from the recorded frames when a
 * window holder is set. They normalise layer and alert codes. They leave files that gave no item,
 * read-only files and files that fail to write as they were, printing one "Can't save" line for
 * each.
 */
#include "items/savers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <vector>

#include "items/item_tables.h"
#include "items/loader.h"
#include "items/stopwatch_timing.h"
#include "platform/manual_tick_timer.h"
#include "tests/support/recorders.h"
#include "tests/support/temp_folder.h"

namespace {

using recorders::Stand_In_Holder;
using Lines = std::vector<std::string>;

// Every line ends in CRLF, including the last.
std::string File_Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Numbered("X", 2, 5) gives {"X", "2", "3", "4", "5"}, so each line after the title holds its own
// 1-based line number.
Lines Numbered(const std::string& first, int from, int to) {
  Lines lines{first};
  for (int value = from; value <= to; ++value) lines.push_back(std::to_string(value));
  return lines;
}

class Savers : public testing::Test {
 protected:
  // folder is declared before here, so it exists when here is built from its path.
  Savers() : here(folder.Path()) {
    std::filesystem::create_directory(folder.Path() / "countdown");
    // Rebuilding the tables before and after each test keeps items from passing between tests.
    Make_Item_Tables();
  }
  ~Savers() override { Make_Item_Tables(); }

  void Item(const std::string& name, const Lines& lines) { Write_File(name, File_Text(lines)); }
  void Write_File(const std::string& name, const std::string& bytes) {
    testing_support::Write_File(folder.Path() / "countdown" / name, bytes);
  }
  std::string File(const std::string& name) const {
    return testing_support::Read_File(folder.Path() / "countdown" / name);
  }
  // No saver here writes .sti files, so 0.sti is checked to stay as written.
  static void Save_All() {
    Save_Countdowns();
    Save_Notifications();
    Save_Countups();
    Save_Stopwatches();
    Save_Stopwatches_down();
  }

  testing_support::Temp_Folder folder;
  testing_support::Working_Directory here;
  recorders::All seams;
};

TEST_F(Savers, write_every_kind_in_its_layout_with_positions_layers_and_codes) {
  // Each file holds its line numbers, but for the lines the savers look at.
  Lines countdown = Numbered("Birthday", 2, 44);
  countdown[4] = "1";      // on top
  countdown[14] = "1001";  // remind: finished, written as armed
  countdown[15] = "1111";  // snooze alert open, written as armed
  countdown[12] = " comment with blanks ";
  countdown[13] = "https://example.invalid/\xE9";
  Lines notification = Numbered("Meeting", 2, 39);
  notification[9] = "1001";
  notification[10] = "1111";
  Lines countup = Numbered("Trip", 2, 14);
  countup[4] = "3";  // no layer: written as normal
  Lines stopwatch = Numbered("Lap", 2, 16);
  stopwatch[4] = "2";  // hidden
  Lines timer = Numbered("Tea", 2, 17);
  timer[4] = "-1";
  Item("Birthday.cdw", countdown);
  Item("0.nof", notification);
  Item("0.ups", countup);
  Item("0.spw", stopwatch);
  Item("0.sdw", timer);
  Item("0.sti", {"Sticky"});
  Load_Items("/countdown");
  Countdowns[0]->the_window = Stand_In_Holder<Main_Window_Style>();
  Countups[0]->the_window = Stand_In_Holder<Main_Window_Style>();
  Stopwatches[0]->the_window = Stand_In_Holder<Main_Stopwatch_Window_Style>();
  Stopwatches[0]->YAOTV = 1;  // hidden wins over on top
  // The timer has no holder: its loaded position stays.
  seams.frames.x = -20;
  seams.frames.y = -5;
  // The countdown was loaded from Birthday.cdw but is saved as 0.cdw; the original file must stay
  // byte for byte.
  const std::string original = File("Birthday.cdw");

  Save_All();

  Lines expected = countdown;
  expected[1] = "-20";
  expected[2] = "-5";
  // The remind and snooze codes 1001 and 1111 are both written as 1.
  expected[14] = "1";
  expected[15] = "1";
  EXPECT_EQ(File("0.cdw"), File_Text(expected));
  EXPECT_EQ(File("Birthday.cdw"), original);
  // The same codes in a notification come back unchanged.
  EXPECT_EQ(File("0.nof"), File_Text(notification));
  expected = countup;
  expected[1] = "-20";
  expected[2] = "-5";
  // Layer 3 is no layer, so it is written as 0.
  expected[4] = "0";
  EXPECT_EQ(File("0.ups"), File_Text(expected));
  expected = stopwatch;
  expected[1] = "-20";
  expected[2] = "-5";
  EXPECT_EQ(File("0.spw"), File_Text(expected));
  expected = timer;
  expected[4] = "0";
  EXPECT_EQ(File("0.sdw"), File_Text(expected));
  EXPECT_EQ(File("0.sti"), File_Text({"Sticky"}));

  EXPECT_EQ(Countdowns[0]->remind, 1);
  EXPECT_EQ(Countdowns[0]->snooze, 1111);  // the record keeps its open alert
  EXPECT_EQ(Countups[0]->window_l, 0);

  Load_Items("/countdown");
  ASSERT_EQ(Countdown_Count, 2);  // Birthday.cdw and 0.cdw, in listing order
  int read_back_negative = 0;
  for (int i = 0; i < Countdown_Count; ++i) {
    const Countdown_type& item = *Countdowns[static_cast<size_t>(i)];
    // Only the new 0.cdw carries -20 and -5; Birthday.cdw still reads 2 and 3.
    read_back_negative += item.window_x == -20 && item.window_y == -5;
  }
  EXPECT_EQ(read_back_negative, 1);
  EXPECT_EQ(Stopwatches_down[0]->action, 17);
}

TEST_F(Savers, write_each_item_under_its_index_and_leave_other_names_beside_it) {
  // The listing order decides which item each index gets; the titles are recorded after loading to
  // check each one under its index.
  for (const char* name : {"0.cdw", "1.cdw", "10.cdw", "2.cdw"}) Item(name, {name});
  Load_Items("/countdown");
  std::vector<std::string> titles;
  for (int i = 0; i < Countdown_Count; ++i)
    titles.push_back(Countdowns[static_cast<size_t>(i)]->names);
  const std::string ten = File("10.cdw");

  Save_Countdowns();

  for (size_t i = 0; i < titles.size(); ++i)
    EXPECT_TRUE(File(std::to_string(i) + ".cdw").starts_with(titles[i] + "\r\n")) << i;
  // With four items, 10.cdw is no index name, so it is left beside 0.cdw to 3.cdw, and reloading
  // finds five countdowns.
  EXPECT_EQ(File("10.cdw"), ten);
  Load_Items("/countdown");
  EXPECT_EQ(Countdown_Count, 5);
  // No countups were loaded, so no countup file is made.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "countdown/0.ups"));
}

// Files with an item's extension that gave no item stay as they are and keep their
// names: a link to nothing (unreadable also for root) named like item 0, and the file
// left over by a full table, which is named like some item too.
TEST_F(Savers, never_move_or_write_over_a_file_that_gave_no_item) {
  std::filesystem::create_symlink("nowhere", folder.Path() / "countdown/0.cdw");
  std::set<std::string> titles;
  // The files run 1 to MAX_ITEMS + 1, one more than the table holds, so exactly one file is left
  // out.
  for (int i = 1; i <= MAX_ITEMS + 1; ++i) {
    titles.insert("Item " + std::to_string(i));
    Item(std::to_string(i) + ".cdw", {"Item " + std::to_string(i)});
  }
  Load_Items("/countdown");
  ASSERT_EQ(Countdown_Count, MAX_ITEMS);
  std::set<std::string> left_out = titles;
  for (int i = 0; i < Countdown_Count; ++i)
    left_out.erase(Countdowns[static_cast<size_t>(i)]->names);
  ASSERT_EQ(left_out.size(), 1u);
  // substr(5) drops "Item " to get the file number.
  const std::string left_out_name = left_out.begin()->substr(5) + ".cdw";
  const std::string left_out_bytes = File(left_out_name);

  testing::internal::CaptureStderr();
  Save_Countdowns();
  const std::string messages = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "countdown/0.cdw"));
  EXPECT_EQ(File(left_out_name), left_out_bytes);
  EXPECT_NE(messages.find("Can't save 'countdown/0.cdw'"), std::string::npos);
  std::multiset<std::string> on_disk;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "countdown"))
    if (!entry.is_symlink()) {
      const std::string text = File(entry.path().filename().string());
      on_disk.insert(text.substr(0, text.find("\r\n")));
    }
  EXPECT_EQ(on_disk, std::multiset<std::string>(titles.begin(), titles.end()))
      << "every item in exactly one file";
}

TEST_F(Savers, write_a_stopwatch_with_the_count_of_its_current_run_only) {
  // Manual ticks let the test advance the stopwatch by exactly 30.
  platform::Manual_Tick_Timers ticks;
  platform::Scoped_Install counting(platform::Tick_Timer_Source_Seam(), ticks);
  Item("0.spw", Numbered("Lap", 2, 16));
  Load_Items("/countdown");
  Start_spw(*Stopwatches[0]);
  ticks.Advance(30);
  Tick_spw(*Stopwatches[0]);
  Stop_spw(*Stopwatches[0]);

  Save_Stopwatches();
  Load_Items("/countdown");
  // The stopped run's ticks are not saved; the reloaded count is 0.
  EXPECT_EQ(Stopwatches[0]->miliseconds, 0);
}

TEST_F(Savers, leave_a_read_only_file_alone_save_the_rest_and_say_so_once) {
  Item("0.cdw", {"Locked"});
  Item("1.cdw", {"Open"});
  chmod((folder.Path() / "countdown/0.cdw").c_str(), 0444);
  const std::string locked = File("0.cdw");
  Load_Items("/countdown");

  testing::internal::CaptureStderr();
  Save_Countdowns();
  const std::string messages = testing::internal::GetCapturedStderr();

  // The listing may give "Locked" index 1: the read-only file then swaps names with
  // 1.cdw first, so that writing "Open" to 0.cdw loses nothing.
  const std::string locked_name = Countdowns[0]->names == "Locked" ? "0.cdw" : "1.cdw";
  const std::string open_name = locked_name == "0.cdw" ? "1.cdw" : "0.cdw";
  EXPECT_EQ(File(locked_name), locked);
  // The file's mode must also stay 0444 after the save.
  struct stat mode {};
  stat((folder.Path() / "countdown" / locked_name).c_str(), &mode);
  EXPECT_EQ(mode.st_mode & 0777, 0444u);
  // A file with only a title loads as 44 lines of "0", except for the empty comment and url.
  Lines saved(44, "0");
  saved[0] = "Open";
  saved[12] = saved[13] = "";  // comment and url
  EXPECT_EQ(File(open_name), File_Text(saved));
  EXPECT_EQ(messages, "Can't save 'countdown/" + locked_name + "'\n");
}

TEST_F(Savers, a_full_disk_keeps_every_old_file) {
  Item("0.cdw", {"Old"});
  Item("0.nof", {"Old"});
  Load_Items("/countdown");
  Countdowns[0]->names = Notifications[0]->name = "New" + std::string(300, 'x');
  const std::string old_countdown = File("0.cdw");
  const std::string old_notification = File("0.nof");

  // SIGXFSZ is ignored so that going past the size limit makes the write fail instead of ending
  // the test process.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = 200;  // less than either new file, more than the messages
  setrlimit(RLIMIT_FSIZE, &small);
  testing::internal::CaptureStderr();
  Save_Countdowns();
  Save_Notifications();
  const std::string messages = testing::internal::GetCapturedStderr();
  // The limit and the handler are restored before the checks, so that a failed check cannot leave
  // them in force.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_EQ(File("0.cdw"), old_countdown);
  EXPECT_EQ(File("0.nof"), old_notification);
  EXPECT_EQ(messages, "Can't save 'countdown/0.cdw'\nCan't save 'countdown/0.nof'\n");
}

TEST_F(Savers, without_an_item_folder_nothing_is_written_and_nothing_breaks) {
  // The item is put into the table directly; nothing is loaded.
  Countdowns[0] = std::make_unique<Countdown_type>();
  Countdown_Count = 1;
  std::filesystem::remove(folder.Path() / "countdown");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Save_Countdowns(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't save 'countdown/0.cdw'\n");
  // The saver does not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "countdown"));
}

}  // namespace
