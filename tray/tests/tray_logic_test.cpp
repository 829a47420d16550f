/*
 * Checks the tray's logic without a display: the menu table's text, the match between submenu
 * entries and list commands, the list titles, the item names each list shows, and how the program
 * saves and ends. Menu tests read only constant tables. The Item_Tables fixture rebuilds the
 * record tables before and after each test, so records added by one test never reach the next.
 * Save tests put a File_Store in place through Scoped_Install on File_Store_Seam, so paths and
 * syncs are recorded or printed instead of reaching a disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/item_tables.h"
#include "platform/file_store.h"
#include "tray/exit_saving.h"
#include "tray/item_names.h"
#include "tray/list_commands.h"
#include "tray/tray_menu_layout.h"

namespace {

/// One line per menu entry, submenu entries indented: "id label [help]", "-" for a separator.
std::string Menu_Text(std::span<const Menu_Line> lines, const std::string& indent = "") {
  // Submenu lines recurse with two more spaces of indent, so nesting shows as indentation: "2
  // &Edit Countdowns [Edit Countdowns]" is followed by "  400 Center".
  std::string text;
  for (const Menu_Line& line : lines) {
    if (line.kind == Menu_Line_Kind::Separator) {
      text += indent + "-\n";
      continue;
    }
    text += indent + std::to_string(line.id) + " " + line.label;
    // Help is printed only when its first character is not the terminator, so an entry with help
    // "", such as 1100, gives just "1100 Launch Editor".
    if (*line.help) text += std::string(" [") + line.help + "]";
    text += "\n";
    if (line.kind == Menu_Line_Kind::Submenu) text += Menu_Text(line.submenu, indent + "  ");
  }
  return text;
}

// Pins the whole menu as text: ids, order, separators and each label as written, including the
// countdown submenu's Show above Hide and its own spellings, so any edit to the layout table must
// be made here too.
TEST(tray_menu, holds_every_entry_in_its_place_with_its_own_spelling) {
  EXPECT_EQ(Menu_Text(Tray_Menu_Lines()),
            "1100 Launch Editor\n"
            "2 &Edit Countdowns [Edit Countdowns]\n"
            "  400 Center\n  -\n  402 Show\n  401 Hide\n  -\n  403 Always on top\n  -\n  404 "
            "Transparnacy\n"
            "3 &Edit How Longs [Edit How Longs]\n"
            "  405 Center\n  -\n  406 Hide\n  407 Show\n  -\n  408 Always on Top\n  -\n  409 "
            "Transparency\n"
            "4 &Edit Stopwatches [Edit Stopwatches]\n"
            "  410 Center\n  -\n  411 Hide\n  412 Show\n  -\n  413 Always on Top\n  -\n  414 "
            "Transparency\n"
            "5 &Edit Timers [Edit Timers]\n"
            "  415 Center\n  -\n  416 Hide\n  417 Show\n  -\n  418 Always on Top\n  -\n  419 "
            "Transparency\n"
            "1101 Exit\n");
}

// The menu and the list commands are two tables; each entry must open the list its
// label promises, for the kind of its submenu.
TEST(tray_menu, every_item_entry_opens_the_list_its_label_and_submenu_name) {
  // Top-level submenu ids mapped to the kind their entries must open.
  const std::map<int, int> kind_of_submenu = {
      {2, KIND_COUNTDOWN}, {3, KIND_COUNTUP}, {4, KIND_STOPWATCH}, {5, KIND_TIMER}};
  // Keyed by label text, so both spellings of the on-top and transparency labels are listed; Show
  // and the on-top entries share DO_SWITCH.
  const std::map<std::string, int> action_of_label = {{"Center", DO_CENTER},
                                                      {"Hide", DO_HIDE},
                                                      {"Show", DO_SWITCH},
                                                      {"Always on top", DO_SWITCH},
                                                      {"Always on Top", DO_SWITCH},
                                                      {"Transparnacy", DO_TRANSPARENCY},
                                                      {"Transparency", DO_TRANSPARENCY}};
  int entries = 0;
  for (const Menu_Line& top : Tray_Menu_Lines()) {
    if (top.kind != Menu_Line_Kind::Submenu) {
      // Launch Editor and Exit must not be taken for list commands.
      EXPECT_EQ(List_Command_For(top.id), nullptr) << top.label;
      continue;
    }
    for (const Menu_Line& line : top.submenu) {
      if (line.kind != Menu_Line_Kind::Entry) continue;
      ++entries;
      const List_Command* command = List_Command_For(line.id);
      // ASSERT ends the test here, since the next lines dereference command.
      ASSERT_NE(command, nullptr) << line.id;
      // at throws for an id or label missing from the maps, which gtest reports as a failure, so a
      // new submenu or label has to be added to the maps above.
      EXPECT_EQ(command->kind, kind_of_submenu.at(top.id)) << line.id;
      EXPECT_EQ(command->action, action_of_label.at(line.label)) << line.id;
    }
  }
  // Every entry found a command; equal counts mean List_Commands holds no command the menu leaves
  // out, given the layout's compile-time check that no command appears twice.
  EXPECT_EQ(entries, static_cast<int>(List_Commands.size())) << "each list command has one entry";
}

TEST(list_commands, titles_follow_the_kind_and_keep_their_spelling) {
  const std::map<int, std::string> titles = {{400, "Select Countdown to Center"},
                                             {401, "Select Countdown to Hide"},
                                             {402, "Select Countdown to Show"},
                                             {403, "Select Countdown to change display"},
                                             {404, "Select Countdown to change Transparnacy"},
                                             {409, "Select How Longs to change Transparnacy"},
                                             {406, "Select How Longs to Hide"},
                                             {413, "Select Stopwatch to change display"},
                                             {417, "Select Timer to Show"},
                                             {419, "Select Timer to change Transparnacy"}};
  // The title names the kind as the list shows it, so countups read "How Longs"; the transparency
  // titles keep one spelling across kinds.
  for (const auto& [id, title] : titles) EXPECT_EQ(List_Command_For(id)->title, title) << id;
  // Ids just below and above the 400 to 419 range, the Launch Editor id, a submenu id and a
  // negative id all have no command.
  for (const int id : {399, 420, 1100, 2, -1}) EXPECT_EQ(List_Command_For(id), nullptr) << id;
}

class Item_Tables : public testing::Test {
 protected:
  // Rebuilding on both ends leaves empty tables for the test and for whatever runs after it.
  void SetUp() override { Make_Item_Tables(); }
  void TearDown() override { Make_Item_Tables(); }

  template <class Record>
  static Record& Add(Item_Table<Record>& table, int& count) {
    // Fills slot count with a fresh record, then advances count, so the count stays equal to the
    // number of filled slots; the returned reference lets the caller set the name.
    table[static_cast<size_t>(count)] = std::make_unique<Record>();
    return *table[static_cast<size_t>(count++)];
  }
};

TEST_F(Item_Tables, a_list_holds_its_kinds_names_in_table_order_blank_and_twice_named_ones_too) {
  // Countdown records keep their name in names; a blank name and a repeated name are still listed,
  // each at its own position.
  for (const char* name : {"Birthday", "", "Birthday", "Rent"})
    Add(Countdowns, Countdown_Count).names = name;
  Add(Countups, Countup_Count).name = "Since moving";
  Add(Stopwatches, Stopwatch_Count).name = "Tea";
  Add(Stopwatches_down, Stopwatch_down_Count).name = "Eggs";
  // A name with a byte outside ASCII comes back unchanged.
  Add(Stopwatches_down, Stopwatch_down_Count).name = "Caf\xE9";
  // Notifications are not one of the four list kinds, so this name appears in no list.
  Add(Notifications, Notification_Count).name = "Not listed";

  EXPECT_EQ(Item_Names(KIND_COUNTDOWN),
            (std::vector<std::string>{"Birthday", "", "Birthday", "Rent"}));
  EXPECT_EQ(Item_Names(KIND_COUNTUP), std::vector<std::string>{"Since moving"});
  EXPECT_EQ(Item_Names(KIND_STOPWATCH), std::vector<std::string>{"Tea"});
  EXPECT_EQ(Item_Names(KIND_TIMER), (std::vector<std::string>{"Eggs", "Caf\xE9"}));
  // 0 and 5 are not list kinds and give empty lists.
  EXPECT_TRUE(Item_Names(0).empty());
  EXPECT_TRUE(Item_Names(5).empty());
}

TEST_F(Item_Tables, a_kind_without_items_gives_an_empty_list) {
  for (const int kind : {KIND_COUNTDOWN, KIND_COUNTUP, KIND_STOPWATCH, KIND_TIMER})
    EXPECT_TRUE(Item_Names(kind).empty()) << kind;
}

class Recording_Store final : public platform::File_Store {
 public:
  std::vector<std::string> written;
  // Records each path in call order and reports success; Exchange and Sync return fixed results.
  bool Replace(const std::string& path, const std::string&) override {
    written.push_back(path);
    return true;
  }
  bool Exchange(const std::string&, const std::string&) override { return false; }
  bool Sync(const std::string&) override { return true; }
};

TEST_F(Item_Tables, leaving_saves_every_kind_but_sticky_notes_in_order) {
  Add(Countdowns, Countdown_Count);
  Add(Countdowns, Countdown_Count);
  Add(Notifications, Notification_Count);
  Add(Countups, Countup_Count);
  Add(Stopwatches, Stopwatch_Count);
  Add(Stopwatches_down, Stopwatch_down_Count);
  // A sticky note is added but must not be written.
  Add(StickyNotes, StickyNote_Count);
  Recording_Store store;
  {
    // The recording store stands in only inside this block, so the save must run within it.
    platform::Scoped_Install recording(platform::File_Store_Seam(), store);
    Save_Every_Kind();
  }
  // Countdowns first, both in index order, then the notification, countup, stopwatch and timer,
  // each file named by its index under countdown/.
  EXPECT_EQ(store.written,
            (std::vector<std::string>{"countdown/0.cdw", "countdown/1.cdw", "countdown/0.nof",
                                      "countdown/0.ups", "countdown/0.spw", "countdown/0.sdw"}));
}

/// Each way out, with a fresh store of that kind, ends the program with status 0 and
/// leaves standard error as the pattern says (it never returns to say "returned").
template <class Store>
void Expect_Each_Way_Out_To_End(const std::string& stderr_pattern) {
  // Each way out runs in a child process; if it returns, "returned" lands on standard error and
  // the anchored pattern no longer matches.
  for (void (*way_out)() : {&Save_And_Exit, &Save_And_Exit_Without_Display})
    EXPECT_EXIT(
        {
          Store store;
          platform::Scoped_Install replaced(platform::File_Store_Seam(), store);
          way_out();
          std::fputs("returned", stderr);
        },
        testing::ExitedWithCode(0), stderr_pattern);
}

// Writes each file's name to standard error, and the first write starts the way out
// again, as a second signal during the save would.
class Reentering_Store final : public platform::File_Store {
 public:
  bool Replace(const std::string& path, const std::string&) override {
    // Printing each path before the re-entry shows in the child's standard error whether the
    // nested call wrote anything.
    std::fprintf(stderr, "%s;", path.c_str());
    if (!m_reentered) {
      m_reentered = true;
      // Re-enters while the first save is still writing; the expected output holds each file once
      // and one sync, so the nested call must add no writes.
      Save_And_Exit();
    }
    return true;
  }
  bool Exchange(const std::string&, const std::string&) override { return false; }
  bool Sync(const std::string&) override {
    std::fputs("synced;", stderr);
    return true;
  }

 private:
  bool m_reentered = false;
};

TEST_F(Item_Tables, the_way_out_saves_once_and_ends_with_status_0_whoever_asks_again) {
  Add(Countdowns, Countdown_Count);
  Add(Notifications, Notification_Count);
  Add(Stopwatches_down, Stopwatch_down_Count);
  // One record each of countdown, notification and timer, in save order, then a single sync.
  const char* saved_once = "^countdown/0\\.cdw;countdown/0\\.nof;countdown/0\\.sdw;";
  Expect_Each_Way_Out_To_End<Reentering_Store>(std::string(saved_once) + "synced;$");
}

// Takes every file and cannot put them on the disk, as on a failing disk.
class Unsyncable_Store final : public platform::File_Store {
 public:
  bool Replace(const std::string&, const std::string&) override { return true; }
  bool Exchange(const std::string&, const std::string&) override { return false; }
  // Accepts every file but reports that none reached the disk.
  bool Sync(const std::string&) override { return false; }
};

TEST_F(Item_Tables, a_sync_that_fails_is_reported_and_the_way_out_still_ends_with_status_0) {
  Add(Countdowns, Countdown_Count);
  // The sync message is the only output, and the status is still 0.
  Expect_Each_Way_Out_To_End<Unsyncable_Store>("^Can't sync 'countdown'\n$");
}

}  // namespace
