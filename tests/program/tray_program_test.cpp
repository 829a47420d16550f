#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "tests/program/desktop_suite.h"
#include "tests/program/file_renames.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/shown_windows.h"
#include "tests/program/tray_menu.h"
#include "tests/support/screen_pixels.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

// Style number for items that need no style file of their own; no test here writes a style file
// for 1.
constexpr int PLAIN_STYLE = 1;

// Splits on "\n" and drops one trailing "\r" per line, so CRLF and LF text read alike. A last line
// without a newline is still returned, and empty text gives no lines.
std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

/// What the frames' lines of a saved item file hold (lines 1 to 5 of every displayed kind).
struct Stored_Window {
  std::string name;
  int x = 0, y = 0, h = 0, l = 0;
  bool operator==(const Stored_Window&) const = default;
};

// Lets gtest print both sides of a failed comparison of Stored_Window values.
std::ostream& operator<<(std::ostream& out, const Stored_Window& w) {
  return out << w.name << " at " << w.x << "," << w.y << " alpha " << w.h << " layer " << w.l;
}

Stored_Window Stored(const std::string& text) {
  const auto lines = Lines_Of(text);
  if (lines.size() < 5) return {};
  return {lines[0], std::stoi(lines[1]), std::stoi(lines[2]), std::stoi(lines[3]),
          std::stoi(lines[4])};
}

// The entries of each item submenu without separators.
enum Item_Entry { CENTER = 0, HIDE = 1, SHOW = 2, ON_TOP = 3, TRANSPARENCY = 4 };

/// Submenu position of an entry: the countdown submenu has "Show" above "Hide".
int Position_In(Tray_Entry submenu, Item_Entry entry) {
  // For example, (COUNTDOWNS, HIDE) gives 2, (COUNTDOWNS, SHOW) gives 1, and (TIMERS, HIDE) keeps
  // 1.
  if (submenu == COUNTDOWNS && entry == HIDE) return 2;
  if (submenu == COUNTDOWNS && entry == SHOW) return 1;
  return entry;
}

class Tray_Program : public Tockward_Suite {
 protected:
  // One desktop with a compositor is started for the whole suite, not for each test.
  static void SetUpTestSuite() { Start_Desktop({.compositor = true}); }

  // Runs only when the program was started. Any "assert" in its error output fails the test,
  // whatever the test itself checked.
  void TearDown() override {
    if (!tockward) return;
    EXPECT_EQ(tockward->Stderr().find("assert"), std::string::npos) << tockward->Stderr();
  }

  void Start() { Start_Tockward({.stand_ins = &stand_ins}); }

  /// Lists open amid the screen, one over the other: the one clicked comes to the front first.
  void Click_List(const std::string& list, int x, int y) {
    // Activating the list and waiting for it makes the click land on this list even when another
    // list lies over it.
    desktop->Run({"xdotool", "windowactivate", "--sync", list});
    Click_Afresh(list, x, y);
  }

  int Open_Menus() { return program_test::Open_Menus(*desktop, tockward->Pid()); }
  void Click_Afresh(const std::string& window, int x, int y, int button = 1) {
    program_test::Click_Afresh(*desktop, window, x, y, button);
  }
  std::string Icon() { return Tray_Icon_Of(*desktop, tockward->Pid()); }

  void Pick(Tray_Entry top, int position_in_submenu = -1) {
    // A fatal assertion inside this helper returns only from Pick. The failure is recorded, but
    // the calling test goes on.
    ASSERT_EQ(Pick_From_Tray_Menu(*desktop, tockward->Pid(), top, position_in_submenu), "")
        << tockward->Stderr();
  }

  /// Opens the list of an item command; its window, or "" when none came.
  std::string Open_List(Tray_Entry submenu, Item_Entry entry, const std::string& title) {
    Pick(submenu, Position_In(submenu, entry));
    const auto lists = Wait_For_Windows(*desktop, title);
    // "" also when more than one window carries the title, so a duplicate list is not mistaken for
    // the right one.
    return lists.size() == 1 ? lists.front() : std::string();
  }

  /// Chooses entry i (in the list's order) with the keyboard: the first row is clicked, then Down.
  void Choose(const std::string& list, int entry) {
    // The click at 60,22 selects the first row; each Down then moves the selection one row, so
    // entry 2 is a click plus two Downs.
    Click_List(list, 60, 22);
    for (int i = 0; i < entry; ++i) desktop->Run({"xdotool", "key", "Down"});
  }

  void Press_Select(const std::string& list) { Click_List(list, 314, 157); }

  bool Closed(const std::string& title) {
    return Wait_Until([&] { return Find_Windows(*desktop, title).empty(); }, 20s);
  }

  std::string Frame_Of(const std::string& title) { return Wait_For_Window(*desktop, title); }

  /// Right-clicks an item frame and picks its context menu entry (1 = "Center").
  void Pick_From_Frame(const std::string& window, int entry) {
    // Right-click near the frame's top-left. Then entry Down presses follow, so 2 reaches "Hide",
    // as the test below uses it.
    Click_Afresh(window, 20, 10, 3);
    ASSERT_TRUE(Wait_Until([&] { return Open_Menus() >= 1; }, 20s)) << "the frame's menu";
    for (int i = 0; i < entry; ++i) desktop->Run({"xdotool", "key", "Down"});
    desktop->Run({"xdotool", "key", "Return"});
  }

  /// Drags a frame by its title bar, as a person moves it; where its outer corner ends up.
  std::pair<int, int> Drag(const std::string& window) {
    // The lambda below compares with the pair: clang 14 cannot capture structured bindings.
    const std::pair<int, int> start = Outer_Position(*desktop, window);
    // The title bar is grabbed 40 px right of and 8 px below the outer corner. Five synchronous
    // moves of 20 px right and 30 px down each carry the pointer 100 px right and 150 px down in
    // all.
    const auto [left, top] = start;
    desktop->Run({"xdotool", "mousemove", "--sync", std::to_string(left + 40),
                  std::to_string(top + 8), "mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
      desktop->Run({"xdotool", "mousemove", "--sync", std::to_string(left + 40 + 20 * step),
                    std::to_string(top + 8 + 30 * step)});
    desktop->Run({"xdotool", "mouseup", "1"});
    std::pair<int, int> now;
    // The assignment in the lambda keeps the last position read. If the frame never moves, the
    // value returned equals the start.
    EXPECT_TRUE(Wait_Until([&] { return (now = Outer_Position(*desktop, window)) != start; }));
    return now;
  }

  // Also used with LAUNCH_EDITOR, which ends the program too. -1 when it has not exited within 10
  // s.
  int Exit_Status(Tray_Entry how) {
    Pick(how);
    int status = -1;
    EXPECT_TRUE(tockward->Wait_For_Exit(10s, &status)) << "the program ends";
    return status;
  }

  /// The saved file of the item of that kind and name.
  Stored_Window Saved(const std::string& extension, const std::string& name) const {
    // The first file of that extension whose first line equals the name wins. When none matches,
    // an empty value is returned, which fails any comparison with a named item.
    for (const auto& entry : fs::directory_iterator(folder.Path() / "countdown"))
      if (entry.path().extension() == "." + extension) {
        const Stored_Window stored =
            Stored(folder.Read("countdown/" + entry.path().filename().string()));
        if (stored.name == name) return stored;
      }
    return {};
  }

  Stand_Ins stand_ins{"xdg-open"};
};

// Opens each of the twenty item lists in turn and closes it with alt+F4. None of them may change
// the one countdown frame: its window id, position and stacking must stay as they were.
TEST_F(Tray_Program, every_item_entry_of_the_menu_opens_its_own_list) {
  folder.Write(
      "countdown/0.cdw",
      Item_File(Countdown_In_Three_Hours("Alpha", PLAIN_STYLE, 100, 100), Countdown_Layout));
  Start();
  struct Case {
    Tray_Entry submenu;
    Item_Entry entry;
    const char* title;
  };
  const Case cases[] = {
      {COUNTDOWNS, CENTER, "Select Countdown to Center"},
      {COUNTDOWNS, SHOW, "Select Countdown to Show"},
      {COUNTDOWNS, HIDE, "Select Countdown to Hide"},
      {COUNTDOWNS, ON_TOP, "Select Countdown to change display"},
      {COUNTDOWNS, TRANSPARENCY, "Select Countdown to change Transparnacy"},
      {HOW_LONGS, CENTER, "Select How Longs to Center"},
      {HOW_LONGS, HIDE, "Select How Longs to Hide"},
      {HOW_LONGS, SHOW, "Select How Longs to Show"},
      {HOW_LONGS, ON_TOP, "Select How Longs to change display"},
      {HOW_LONGS, TRANSPARENCY, "Select How Longs to change Transparnacy"},
      {STOPWATCHES, CENTER, "Select Stopwatch to Center"},
      {STOPWATCHES, HIDE, "Select Stopwatch to Hide"},
      {STOPWATCHES, SHOW, "Select Stopwatch to Show"},
      {STOPWATCHES, ON_TOP, "Select Stopwatch to change display"},
      {STOPWATCHES, TRANSPARENCY, "Select Stopwatch to change Transparnacy"},
      {TIMERS, CENTER, "Select Timer to Center"},
      {TIMERS, HIDE, "Select Timer to Hide"},
      {TIMERS, SHOW, "Select Timer to Show"},
      {TIMERS, ON_TOP, "Select Timer to change display"},
      {TIMERS, TRANSPARENCY, "Select Timer to change Transparnacy"},
  };
  const std::string alpha = Frame_Of("Alpha");
  ASSERT_FALSE(alpha.empty()) << Not_Shown_Report(*desktop, *tockward);
  const auto alpha_at = Outer_Position(*desktop, alpha);
  for (const Case& c : cases) {
    const std::string list = Open_List(c.submenu, c.entry, c.title);
    ASSERT_FALSE(list.empty()) << c.title;
    // The close box applies nothing, whatever the list does.
    desktop->Run({"xdotool", "windowactivate", "--sync", list, "key", "alt+F4"});
    EXPECT_TRUE(Closed(c.title)) << c.title;
  }
  // The same single window id shows the frame was never replaced, for instance by its on-top twin.
  EXPECT_EQ(Find_Windows(*desktop, "Alpha"), std::vector<std::string>{alpha});
  EXPECT_EQ(Outer_Position(*desktop, alpha), alpha_at);
  EXPECT_FALSE(Above(*desktop, alpha));
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

// Files named otherwise, and the sticky notes, stay as they were.
TEST_F(Tray_Program, exit_saves_every_kind_in_order_and_ends_with_status_0) {
  folder.Write(
      "countdown/Birthday.cdw",
      Item_File(Countdown_In_Three_Hours("Birthday", PLAIN_STYLE, 100, 100), Countdown_Layout));
  Notification_type notification;
  notification.name = "Call";
  folder.Write("countdown/0.nof", Item_File(notification, Notification_Layout));
  folder.Write("countdown/0.ups",
               Item_File(Framed<Countup_type>("Since", PLAIN_STYLE, 100, 300), Countup_Layout));
  folder.Write("countdown/0.spw",
               Item_File(Framed<Stopwatch_type>("Lap", PLAIN_STYLE, 500, 100), Stopwatch_Layout));
  folder.Write(
      "countdown/0.sdw",
      Item_File(Framed<Stopwatch_down_type>("Eggs", PLAIN_STYLE, 500, 300), Stopwatch_down_Layout));
  const std::string sticky = "Note\r\n1\r\n2\r\n255\r\n0\r\n1\r\nRemember the milk\r\n";
  folder.Write("countdown/0.sti", sticky);
  // Taken after every file was written. So 0.nof having a later time below proves it was written
  // again after the start.
  const auto written_before = fs::last_write_time(folder.Path() / "countdown" / "0.sti");
  const std::string birthday = folder.Read("countdown/Birthday.cdw");
  const auto birthday_before = fs::last_write_time(folder.Path() / "countdown" / "Birthday.cdw");
  Start();
  ASSERT_FALSE(Frame_Of("Birthday").empty()) << Not_Shown_Report(*desktop, *tockward);
  const int icons_before = Tray_Icon_Count(*desktop);
  // From here on, the names saves records in the countdown folder are compared below. Exactly the
  // five numbered kinds must be there, in that order, without Birthday.cdw or 0.sti.
  Renames_Into saves(folder.Path() / "countdown");

  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  // Exit must also remove the program's tray icon.
  EXPECT_EQ(Tray_Icon_Count(*desktop), icons_before - 1);
  const auto time_of = [&](const char* name) {
    return fs::last_write_time(folder.Path() / "countdown" / name);
  };
  EXPECT_EQ(saves.Names(), (std::vector<std::string>{"0.cdw", "0.nof", "0.ups", "0.spw", "0.sdw"}));
  // 0.nof's time is compared with 0.sti's, which was written last before the start.
  EXPECT_GT(time_of("0.nof"), written_before) << "rewritten, not left";
  EXPECT_EQ(Saved("cdw", "Birthday").name, "Birthday");
  EXPECT_EQ(Lines_Of(folder.Read("countdown/0.nof")).front(), "Call");
  EXPECT_EQ(folder.Read("countdown/Birthday.cdw"), birthday);
  EXPECT_EQ(time_of("Birthday.cdw"), birthday_before);
  EXPECT_EQ(folder.Read("countdown/0.sti"), sticky);
  EXPECT_EQ(time_of("0.sti"), written_before);
  EXPECT_TRUE(stand_ins.Calls("xdg-open").empty());
}

TEST_F(Tray_Program,
       launch_editor_starts_the_editor_beside_the_program_and_saves_without_waiting_for_it) {
  folder.Write(
      "countdown/0.cdw",
      Item_File(Countdown_In_Three_Hours("Alpha", PLAIN_STYLE, 100, 100), Countdown_Layout));
  // The stand-in notes where it runs and with which arguments, then outlives the program.
  folder.Write("Tockward Editor",
               "#!/bin/sh\n"
               "printf '%s\\n' \"$PWD\" \"$#\" > \"$(dirname \"$0\")/editor.log\"\n"
               "sleep 5\n"
               "echo finished >> \"$(dirname \"$0\")/editor.log\"\n");
  // Owner read, write and execute, so the script can be run directly.
  fs::permissions(folder.Path() / "Tockward Editor", fs::perms::owner_all);
  const std::string before = folder.Read("countdown/0.cdw");
  Start();
  ASSERT_FALSE(Frame_Of("Alpha").empty()) << Not_Shown_Report(*desktop, *tockward);

  EXPECT_EQ(Exit_Status(LAUNCH_EDITOR), 0) << tockward->Stderr();
  EXPECT_TRUE(Wait_Until([&] { return folder.Exists("editor.log"); }, 20s)) << "the stand-in ran";
  EXPECT_EQ(Lines_Of(folder.Read("editor.log")),
            (std::vector<std::string>{fs::canonical(folder.Path()).string(), "0"}))
      << "started in the program folder with no arguments; still running after the program ended";
  EXPECT_TRUE(stand_ins.Calls("xdg-open").empty()) << "the editor is started itself, not opened";
  EXPECT_EQ(Saved("cdw", "Alpha"), (Stored_Window{"Alpha", 100, 100, 255, 0}));
  // Written within the last minute means it was saved at exit, not merely left from setup.
  EXPECT_GT(fs::last_write_time(folder.Path() / "countdown" / "0.cdw"),
            fs::file_time_type::clock::now() - std::chrono::minutes(1));
  // The frame lines saved must equal those written before the start.
  EXPECT_EQ(Stored(before), Stored(folder.Read("countdown/0.cdw")));
}

TEST_F(Tray_Program, launch_editor_without_an_editor_still_saves_and_ends) {
  folder.Write("countdown/0.ups",
               Item_File(Framed<Countup_type>("Since", PLAIN_STYLE, 140, 160), Countup_Layout));
  const auto written_before = fs::last_write_time(folder.Path() / "countdown" / "0.ups");
  Start();
  ASSERT_FALSE(Frame_Of("Since").empty()) << Not_Shown_Report(*desktop, *tockward);
  std::this_thread::sleep_for(20ms);

  EXPECT_EQ(Exit_Status(LAUNCH_EDITOR), 0) << tockward->Stderr();
  EXPECT_GT(fs::last_write_time(folder.Path() / "countdown" / "0.ups"), written_before);
  EXPECT_EQ(Saved("ups", "Since"), (Stored_Window{"Since", 140, 160, 255, 0}));
  // What names no file goes to the desktop's opener as an address, like any other.
  EXPECT_TRUE(Wait_Until([&] { return !stand_ins.Calls("xdg-open").empty(); }, 20s));
  // With no editor file in the folder, the one opener call gets "http:" followed by the canonical
  // folder path and "/Tockward Editor".
  EXPECT_EQ(stand_ins.Calls("xdg-open"),
            (std::vector<std::vector<std::string>>{
                {"http:" + fs::canonical(folder.Path()).string() + "/Tockward Editor"}}));
}

// Loads five items with different layers (0, 1 and 2) and places, then exits at once. Every saved
// frame line must equal what was written, with transparency 255.
TEST_F(Tray_Program, a_start_and_an_exit_leave_every_stored_window_as_it_was) {
  folder.Write(
      "countdown/0.cdw",
      Item_File(Countdown_In_Three_Hours("Plain", PLAIN_STYLE, 120, 140), Countdown_Layout));
  folder.Write(
      "countdown/1.cdw",
      Item_File(Countdown_In_Three_Hours("Raised", PLAIN_STYLE, 560, 140, 1), Countdown_Layout));
  folder.Write("countdown/0.ups",
               Item_File(Framed<Countup_type>("Hidden", PLAIN_STYLE, 300, 300, 2), Countup_Layout));
  folder.Write("countdown/0.spw",
               Item_File(Framed<Stopwatch_type>("Lap", PLAIN_STYLE, 120, 420), Stopwatch_Layout));
  folder.Write(
      "countdown/0.sdw",
      Item_File(Framed<Stopwatch_down_type>("Eggs", PLAIN_STYLE, 560, 420), Stopwatch_down_Layout));
  Start();
  for (const char* title : {"Plain", "Raised"}) ASSERT_FALSE(Frame_Of(title).empty()) << title;
  // Whether or not the stopwatch frames are up yet, their stored places must not change.
  Wait_Until(
      [&] {
        return Find_Windows(*desktop, "Lap").size() == 1 &&
               Find_Windows(*desktop, "Eggs").size() == 1;
      },
      3s);

  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  EXPECT_EQ(Saved("cdw", "Plain"), (Stored_Window{"Plain", 120, 140, 255, 0}));
  EXPECT_EQ(Saved("cdw", "Raised"), (Stored_Window{"Raised", 560, 140, 255, 1}));
  EXPECT_EQ(Saved("ups", "Hidden"), (Stored_Window{"Hidden", 300, 300, 255, 2}));
  EXPECT_EQ(Saved("spw", "Lap"), (Stored_Window{"Lap", 120, 420, 255, 0}));
  EXPECT_EQ(Saved("sdw", "Eggs"), (Stored_Window{"Eggs", 560, 420, 255, 0}));
}

// Changes one item per way through frame menus and a drag, then checks each change is what exit
// stored. Hide gives layer 2, always on top gives layer 1, one Left step from 255 gives 254, and
// the drag gives the new outer corner.
TEST_F(Tray_Program, what_the_frames_changed_is_what_exit_stores) {
  folder.Write("countdown/0.cdw",
               Item_File(Countdown_In_Three_Hours("Hidden by its frame", PLAIN_STYLE, 120, 140),
                         Countdown_Layout));
  folder.Write(
      "countdown/1.cdw",
      Item_File(Countdown_In_Three_Hours("Raised", PLAIN_STYLE, 560, 140), Countdown_Layout));
  folder.Write("countdown/0.ups",
               Item_File(Framed<Countup_type>("Faded", PLAIN_STYLE, 120, 420), Countup_Layout));
  folder.Write(
      "countdown/2.cdw",
      Item_File(Countdown_In_Three_Hours("Dragged", PLAIN_STYLE, 900, 140), Countdown_Layout));
  Start();
  const std::string dragged = Frame_Of("Dragged");
  const std::string hidden = Frame_Of("Hidden by its frame");
  const std::string raised = Frame_Of("Raised");
  const std::string faded = Frame_Of("Faded");
  ASSERT_FALSE(hidden.empty() || raised.empty() || faded.empty() || dragged.empty())
      << tockward->Stderr();

  Pick_From_Frame(hidden, 2);  // "Hide"
  EXPECT_TRUE(Closed("Hidden by its frame"));
  Pick_From_Frame(raised, 3);  // "Always on Top"
  EXPECT_TRUE(Wait_Until([&] {
    const auto shown = Find_Windows(*desktop, "Raised");
    // The on-top frame is a different window from the original, so the test waits for the one
    // window of that title to carry a new id.
    return shown.size() == 1 && shown.front() != raised;
  }));
  Pick_From_Frame(faded, 4);  // "Set Transparancy", at the stored 255
  const std::string dialog = Frame_Of("Set Transparancy");
  ASSERT_FALSE(dialog.empty());
  desktop->Run({"xdotool", "windowactivate", "--sync", dialog, "key", "Left"});
  // The opacity property appears only once the slider has moved, so its presence shows the Left
  // key took effect.
  EXPECT_TRUE(Wait_Until(
      [&] { return !Window_Property(*desktop, faded, "_NET_WM_WINDOW_OPACITY").empty(); }));
  const auto dragged_to = Drag(dragged);

  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  EXPECT_EQ(Saved("cdw", "Hidden by its frame"),
            (Stored_Window{"Hidden by its frame", 120, 140, 255, 2}));
  EXPECT_EQ(Saved("cdw", "Raised").l, 1);
  EXPECT_EQ(Saved("ups", "Faded").h, 254);
  EXPECT_EQ(Saved("cdw", "Dragged"),
            (Stored_Window{"Dragged", dragged_to.first, dragged_to.second, 255, 0}));
}

// An item stored hidden gets its frames only when the tray first needs them; from then on
// it shows and saves as frames made at start-up would: the on-top twin amid the screen, the
// stored transparency, the LED text, and the layer and places of the frames now shown.
TEST_F(Tray_Program, a_hidden_item_shown_later_through_the_tray_is_as_one_made_at_start_up) {
  // Both style files get the same text, so countdown and stopwatch frames with style 8 are drawn
  // the same way.
  constexpr int GREEN_LED = 8;
  for (const char* extension : {".sty", ".sty_spw"})
    folder.Write(std::string("countdown/style/8") + extension,
                 "2\r\n1\r\n3\r\n2\r\n0\r\n0\r\nGreen\r\n");
  Countdown_type later = Countdown_In_Three_Hours("Later LED", GREEN_LED, 300, 200, LAYER_HIDDEN);
  // window_h is what the saved file reads back as h: 120 here and 200 for "Never shown".
  later.window_h = 120;
  Countdown_type never = Countdown_In_Three_Hours("Never shown", GREEN_LED, 500, 300, LAYER_HIDDEN);
  never.window_h = 200;
  folder.Write("countdown/0.cdw", Item_File(later, Countdown_Layout));
  folder.Write("countdown/1.cdw", Item_File(never, Countdown_Layout));
  folder.Write(
      "countdown/0.spw",
      Item_File(Framed<Stopwatch_type>("Shown lap", GREEN_LED, 100, 600), Stopwatch_Layout));
  folder.Write("countdown/1.spw",
               Item_File(Framed<Stopwatch_type>("Later lap", GREEN_LED, 700, 600, LAYER_HIDDEN),
                         Stopwatch_Layout));
  // A list's entries stand in the order the loader found the files.
  const auto entry_of = [&](const std::string& extension, const std::string& name) {
    // Counts only files of the extension, in the order the directory lists them. -1 when no file
    // of that kind has the name.
    int entry = 0;
    for (const auto& file : fs::directory_iterator(folder.Path() / "countdown"))
      if (file.path().extension() == "." + extension) {
        if (Stored(folder.Read("countdown/" + file.path().filename().string())).name == name)
          return entry;
        ++entry;
      }
    return -1;
  };
  const auto pick_entry = [&](Tray_Entry submenu, Item_Entry entry, const std::string& title,
                              int position) {
    const std::string list = Open_List(submenu, entry, title);
    ASSERT_FALSE(list.empty()) << title;
    Choose(list, position);
    Press_Select(list);
    EXPECT_TRUE(Closed(title));
  };
  const auto bright_pixels = [&](const std::string& frame) {
    // Counts pixels of pure green (0, 255, 0) left of column 56 * 3 = 168 in the frame's image.
    return Window_Pixels(*desktop, frame).Count_Left_Of(56 * 3, [](Rgb pixel) {
      return pixel == Rgb{0, 255, 0};
    });
  };
  Start();
  const std::string shown_lap = Frame_Of("Shown lap");
  ASSERT_FALSE(shown_lap.empty()) << Not_Shown_Report(*desktop, *tockward);
  for (const char* name : {"Later LED", "Never shown", "Later lap"})
    EXPECT_TRUE(Find_Windows(*desktop, name).empty()) << name;

  // The stopwatch first: the countdown's twin will stand where it does, amid the screen.
  pick_entry(STOPWATCHES, ON_TOP, "Select Stopwatch to change display",
             entry_of("spw", "Later lap"));
  const std::string later_lap = Frame_Of("Later lap");
  ASSERT_FALSE(later_lap.empty()) << Not_Shown_Report(*desktop, *tockward);
  EXPECT_TRUE(Wait_Until([&] { return Above(*desktop, later_lap); }, 20s)) << "its on-top twin";
  // The reference count comes from the stopwatch shown since the start. The later one must light
  // exactly as many pixels.
  std::size_t reference = 0;
  EXPECT_TRUE(Wait_Until([&] { return (reference = bright_pixels(shown_lap)) > 0; }));
  EXPECT_TRUE(Wait_Until([&] { return bright_pixels(later_lap) == reference; }))
      << "the same 00:00:00.0 as the stopwatch shown from the start: " << reference;
  const auto lap_at = Outer_Position(*desktop, later_lap);

  pick_entry(COUNTDOWNS, SHOW, "Select Countdown to Show", entry_of("cdw", "Later LED"));
  const std::string later_frame = Frame_Of("Later LED");
  ASSERT_FALSE(later_frame.empty()) << Not_Shown_Report(*desktop, *tockward);
  EXPECT_TRUE(Wait_Until([&] { return Above(*desktop, later_frame); }, 20s)) << "its on-top twin";
  std::string opacity;
  EXPECT_TRUE(Wait_Until([&] {
    return !(opacity = Window_Property(*desktop, later_frame, "_NET_WM_WINDOW_OPACITY")).empty();
  }));
  if (!opacity.empty()) {
    // The property scales opacity to 32 bits. The stored 120 corresponds to 120 * 0x01010101 =
    // 0x78787878, which maps back to 120 within 1.
    EXPECT_NEAR(static_cast<double>(std::stoul(opacity)) / 0xffffffff * 255, 120, 1) << opacity;
  }
  const Geometry size = Window_Geometry(*desktop, later_frame);
  const auto later_at = Outer_Position(*desktop, later_frame);
  // The frame's centre must lie within 20 px across and 40 px down of the middle of a 1280 by 1024
  // screen.
  EXPECT_NEAR(later_at.first + size.width / 2, 1280 / 2, 20) << later_at.first;
  EXPECT_NEAR(later_at.second + size.height / 2, 1024 / 2, 40) << later_at.second;
  EXPECT_TRUE(Find_Windows(*desktop, "Never shown").empty());

  // Shown from the tray, an item keeps the hide flag it was loaded with.
  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  // Saved at the corner it now shows at, with alpha 120 and the layer 2 it was loaded with.
  EXPECT_EQ(Saved("cdw", "Later LED"),
            (Stored_Window{"Later LED", later_at.first, later_at.second, 120, 2}));
  // Never shown, so its place and alpha are saved exactly as they were loaded.
  EXPECT_EQ(Saved("cdw", "Never shown"), (Stored_Window{"Never shown", 500, 300, 200, 2}));
  EXPECT_EQ(Saved("spw", "Later lap"),
            (Stored_Window{"Later lap", lap_at.first, lap_at.second, 255, 2}));
  EXPECT_EQ(Saved("spw", "Shown lap"), (Stored_Window{"Shown lap", 100, 600, 255, 0}));
}

class Tray_Lists : public Tray_Program {
 protected:
  void SetUp() override {
    // One row of three countdowns, each 320 px apart.
    const int places[][2] = {{80, 100}, {400, 100}, {720, 100}};
    for (int i = 0; i < 3; ++i)
      folder.Write(
          "countdown/" + std::to_string(i) + ".cdw",
          Item_File(Countdown_In_Three_Hours(names[i], PLAIN_STYLE, places[i][0], places[i][1]),
                    Countdown_Layout));
    folder.Write("countdown/0.ups",
                 Item_File(Framed<Countup_type>("Since", PLAIN_STYLE, 120, 420), Countup_Layout));
    Start();
    for (const char* name : names)
      ASSERT_FALSE(Frame_Of(name).empty()) << name << tockward->Stderr();
    // Items stand in the order the loader found their files.
    for (const auto& entry : fs::directory_iterator(folder.Path() / "countdown"))
      if (entry.path().extension() == ".cdw")
        listed.push_back(Stored(folder.Read("countdown/" + entry.path().filename().string())).name);
    // A fatal failure in SetUp skips the test body, so every test can index listed[0] to
    // listed[2].
    ASSERT_EQ(listed.size(), 3u);
  }

  // Exactly one window of that title, checked once without waiting.
  bool Shown(const std::string& name) { return Find_Windows(*desktop, name).size() == 1; }
  bool Hidden(const std::string& name) {
    return Wait_Until([&] { return Find_Windows(*desktop, name).empty(); }, 20s);
  }

  const char* names[3] = {"Alpha", "Bravo", "Charlie"};
  std::vector<std::string> listed;
};

TEST_F(Tray_Lists, hide_acts_on_the_entry_in_table_order_and_show_brings_it_back_on_top) {
  // Entry 2 is hidden first, then entry 0. listed[entry] still names the right item after the
  // first hide, so the list keeps every item in table order, hidden ones included.
  for (int entry : {2, 0}) {
    const std::string list = Open_List(COUNTDOWNS, HIDE, "Select Countdown to Hide");
    ASSERT_FALSE(list.empty());
    Choose(list, entry);
    Press_Select(list);
    EXPECT_TRUE(Closed("Select Countdown to Hide"));
    EXPECT_TRUE(Hidden(listed[entry])) << listed[entry];
  }
  EXPECT_TRUE(Shown(listed[1]));

  const std::string list = Open_List(COUNTDOWNS, SHOW, "Select Countdown to Show");
  ASSERT_FALSE(list.empty());
  // Entry 2 of the Show list is listed[2], which shows that list uses the same table order.
  Choose(list, 2);
  Press_Select(list);
  EXPECT_TRUE(Closed("Select Countdown to Show"));
  const auto back = Wait_For_Windows(*desktop, listed[2]);
  ASSERT_EQ(back.size(), 1u) << listed[2];
  EXPECT_TRUE(Wait_Until([&] { return Above(*desktop, back.front()); }, 20s))
      << "in its on-top twin";
  EXPECT_TRUE(Find_Windows(*desktop, listed[0]).empty());

  // The tray's hide changes frames only: the layer stored is still the loaded one.
  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  // Both items hidden through the tray are still saved with layer 0.
  EXPECT_EQ(Saved("cdw", listed[0]).l, 0);
  EXPECT_EQ(Saved("cdw", listed[2]).l, 0);
}

// Hides entry 1, then centres it. The item must stay hidden after centring, and once shown its
// frame must stand at the middle of the screen.
TEST_F(Tray_Lists, center_on_a_hidden_item_leaves_it_hidden_and_centres_both_frames) {
  const std::string hide = Open_List(COUNTDOWNS, HIDE, "Select Countdown to Hide");
  ASSERT_FALSE(hide.empty());
  Choose(hide, 1);
  Press_Select(hide);
  ASSERT_TRUE(Hidden(listed[1]));

  const std::string center = Open_List(COUNTDOWNS, CENTER, "Select Countdown to Center");
  ASSERT_FALSE(center.empty());
  Choose(center, 1);
  Press_Select(center);
  EXPECT_TRUE(Closed("Select Countdown to Center"));
  // Gives the program half a second in which a frame could reappear, before checking that none
  // did.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(Find_Windows(*desktop, listed[1]).empty()) << "still hidden";

  // Brought back, the twin stands amid the screen.
  const std::string show = Open_List(COUNTDOWNS, SHOW, "Select Countdown to Show");
  ASSERT_FALSE(show.empty());
  Choose(show, 1);
  Press_Select(show);
  const auto back = Wait_For_Windows(*desktop, listed[1]);
  ASSERT_EQ(back.size(), 1u);
  const Geometry size = Window_Geometry(*desktop, back.front());
  const auto at = Outer_Position(*desktop, back.front());
  EXPECT_NEAR(at.first + size.width / 2, 1280 / 2, 20) << at.first;
  EXPECT_NEAR(at.second + size.height / 2, 1024 / 2, 40) << at.second;
}

// Opens two lists at once. Select on the hide list with no row chosen must only close that list.
// The other list keeps its window and later acts on its own entry.
TEST_F(Tray_Lists, select_without_a_choice_only_closes_and_two_lists_act_each_on_their_own) {
  const std::string hide = Open_List(COUNTDOWNS, HIDE, "Select Countdown to Hide");
  const std::string center = Open_List(HOW_LONGS, CENTER, "Select How Longs to Center");
  ASSERT_FALSE(hide.empty() || center.empty());
  const std::string since = Frame_Of("Since");
  const auto since_at = Outer_Position(*desktop, since);

  Press_Select(hide);
  EXPECT_TRUE(Closed("Select Countdown to Hide"));
  EXPECT_EQ(Frame_Of("Select How Longs to Center"), center) << "the other list stays";
  std::this_thread::sleep_for(300ms);
  for (const char* name : names) EXPECT_TRUE(Shown(name)) << name;

  // Entry 0 of the How Longs list is the one count-up, "Since", so it moves and the countdowns
  // stay shown.
  Choose(center, 0);
  Press_Select(center);
  EXPECT_TRUE(Closed("Select How Longs to Center"));
  EXPECT_TRUE(Wait_Until([&] { return Outer_Position(*desktop, since) != since_at; }, 20s))
      << "centred";
  for (const char* name : names) EXPECT_TRUE(Shown(name)) << name;
}

TEST_F(Tray_Lists, a_double_click_applies_the_action_to_that_entry_and_closes_the_list) {
  const std::string list = Open_List(COUNTDOWNS, HIDE, "Select Countdown to Hide");
  ASSERT_FALSE(list.empty());
  // The pointer goes to the corner first, so the synchronous move to the list always moves it.
  desktop->Run({"xdotool", "mousemove", "0", "0"});
  // Two clicks 80 ms apart at 60,45. That is below the first row clicked at 60,22, so listed[1]
  // must be hidden and the other two left shown.
  desktop->Run({"xdotool", "mousemove", "--sync", "--window", list, "60", "45", "click", "--repeat",
                "2", "--delay", "80", "1"});
  EXPECT_TRUE(Closed("Select Countdown to Hide"));
  EXPECT_TRUE(Hidden(listed[1])) << listed[1];
  EXPECT_TRUE(Shown(listed[0]));
  EXPECT_TRUE(Shown(listed[2]));
}

TEST_F(Tray_Lists, a_transparency_list_opens_a_dialog_whose_slider_starts_at_0) {
  const std::string list =
      Open_List(COUNTDOWNS, TRANSPARENCY, "Select Countdown to change Transparnacy");
  ASSERT_FALSE(list.empty());
  Choose(list, 0);
  Press_Select(list);
  EXPECT_TRUE(Closed("Select Countdown to change Transparnacy"));
  const std::string dialog = Frame_Of("Set Transparancy");
  ASSERT_FALSE(dialog.empty());
  const std::string frame = Frame_Of(listed[0]);
  // No opacity property right after the dialog opens: nothing is applied until the slider moves.
  EXPECT_EQ(Window_Property(*desktop, frame, "_NET_WM_WINDOW_OPACITY"), "")
      << "nothing applied on opening";
  // One step up from 0; from the stored 255 it could not go up at all.
  desktop->Run({"xdotool", "windowactivate", "--sync", dialog, "key", "Right"});
  std::string opacity;
  EXPECT_TRUE(Wait_Until([&] {
    return !(opacity = Window_Property(*desktop, frame, "_NET_WM_WINDOW_OPACITY")).empty();
  }));
  if (!opacity.empty()) {
    // One step up from 0 gives far less than a sixteenth of full opacity (0x10000000), and the
    // saved transparency is 1.
    EXPECT_LT(std::stoul(opacity), 0x10000000ul) << opacity;
  }

  EXPECT_EQ(Exit_Status(EXIT), 0) << tockward->Stderr();
  EXPECT_EQ(Saved("cdw", listed[0]).h, 1);
}

}  // namespace
