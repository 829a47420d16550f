// "Exit" with item files that cannot be saved: a read-only one, and a disk too full
// for the long ones. Nothing is lost, the others are saved, the refused ones are named.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/saved_item_files.h"
#include "tests/program/shown_windows.h"
#include "tests/program/tray_menu.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

constexpr int PLAIN_STYLE = 1;
// Under the limit every short file fits, a 100 kB message line does not.
constexpr rlim_t FULL_DISK = 64 * 1024;
const std::string LONG_LINE(100 * 1024, 'x');

std::string First_Line(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

std::pair<int, int> Saved_Position(const std::string& bytes) {
  std::istringstream lines(bytes);
  std::string name, x, y;
  std::getline(lines, name), std::getline(lines, x), std::getline(lines, y);
  return {std::stoi(x), std::stoi(y)};
}

struct Refusal_Case {
  const char* what;
  bool read_only;  ///< the locked countdown's file is made 0444
  rlim_t file_size_limit;
  std::set<std::string> refused;  ///< the items whose files cannot be saved
};

/// One case's program folder and run.
class Refusal_Run {
 public:
  Refusal_Run(const Desktop& desktop, const Refusal_Case& refusal) : m_desktop(desktop) {
    folder.Clear_Items();
    Notification_type notification;
    notification.name = "Long notification", notification.comment = LONG_LINE;
    Three_Hours_Ahead(notification);
    Stopwatch_down_type timer = Framed<Stopwatch_down_type>("Long timer", PLAIN_STYLE, 700, 500);
    timer.comment = LONG_LINE;
    StickyNote_type note;
    note.name = "Sticky note";
    folder.Write("countdown/0.cdw",
                 Item_File(Countdown_In_Three_Hours("Moved countdown", PLAIN_STYLE, 100, 150),
                           Countdown_Layout));
    folder.Write("countdown/1.cdw",
                 Item_File(Countdown_In_Three_Hours("Locked countdown", PLAIN_STYLE, 600, 150),
                           Countdown_Layout));
    folder.Write(
        "countdown/0.ups",
        Item_File(Framed<Countup_type>("Moved count-up", PLAIN_STYLE, 100, 400), Countup_Layout));
    folder.Write("countdown/0.spw",
                 Item_File(Framed<Stopwatch_type>("Moved stopwatch", PLAIN_STYLE, 100, 650),
                           Stopwatch_Layout));
    folder.Write("countdown/0.sdw", Item_File(timer, Stopwatch_down_Layout));
    folder.Write("countdown/0.nof", Item_File(notification, Notification_Layout));
    folder.Write("countdown/0.sti", Item_File(note, StickyNote_Layout));
    if (refusal.read_only) fs::permissions(Items() / "1.cdw", fs::perms(0444));
    before = Saved_Items();
    tockward = Start_Tockward(desktop, folder, {.file_size_limit = refusal.file_size_limit});
  }

  fs::path Items() const { return folder.Path() / "countdown"; }

  /// The items by name, with the name and the bytes of the file each is in.
  std::map<std::string, std::pair<std::string, std::string>> Saved_Items() const {
    std::map<std::string, std::pair<std::string, std::string>> items;
    for (const auto& [file, bytes] : Item_Files(Items())) items[First_Line(bytes)] = {file, bytes};
    return items;
  }

  /// Moves the item's frame 50 px right and down from where its file places it, once it
  /// stands there (a move sent before that is undone by the frame's own placement); where
  /// it was moved to.
  std::pair<int, int> Move(const std::string& title, std::pair<int, int> placed) {
    const std::string frame = Frame_Of(title);
    EXPECT_TRUE(Wait_Until([&] { return Outer_Position(frame) == placed; })) << title << " placed";
    const std::pair target{placed.first + 50, placed.second + 50};
    EXPECT_TRUE(Move_To(frame, target)) << title;
    return target;
  }

  /// Moves again each frame that is no longer where it was moved. On a busy machine the
  /// program can take in a frame's first mapping only after the move, and then puts the
  /// frame back at its loaded place, once; a second move stays.
  void Keep_Moved(const std::map<std::string, std::pair<int, int>>& moved_to) {
    for (const auto& [title, target] : moved_to) {
      const std::string frame = Frame_Of(title);
      if (Outer_Position(frame) != target) {
        EXPECT_TRUE(Move_To(frame, target)) << title;
      }
    }
  }

  Program_Folder_Copy folder;
  std::map<std::string, std::pair<std::string, std::string>> before;
  std::unique_ptr<Running_Program> tockward;

 private:
  bool Move_To(const std::string& frame, std::pair<int, int> target) {
    m_desktop.Run({"xdotool", "windowmove", frame, std::to_string(target.first),
                   std::to_string(target.second)});
    return Wait_Until([&] { return Outer_Position(frame) == target; });
  }

  std::string Frame_Of(const std::string& title) {
    std::string id;
    Wait_Until([&] {
      for (const Shown_Window& window : Shown_Windows(m_desktop))
        if (window.pid == tockward->Pid() && window.title == title) id = window.id;
      return !id.empty();
    });
    return id;
  }

  /// Where the window manager has the frame's outer corner, as the program saves it.
  std::pair<int, int> Outer_Position(const std::string& frame) {
    for (const Shown_Window& window : Shown_Windows(m_desktop))
      if (window.id == frame) {
        int left = 0, right = 0, top = 0;
        std::sscanf(Window_Property(m_desktop, frame, "_NET_FRAME_EXTENTS").c_str(), "%d, %d, %d",
                    &left, &right, &top);
        return {window.at.x - left, window.at.y - top};
      }
    return {-99999, -99999};
  }

  const Desktop& m_desktop;
};

TEST(Save_Refusal_Program,
     exit_loses_nothing_saves_the_rest_and_names_each_file_it_could_not_save) {
  const Refusal_Case cases[] = {
      {"a read-only file", true, 0, {"Locked countdown"}},
      {"a full disk", false, FULL_DISK, {"Long notification", "Long timer"}},
      {"both", true, FULL_DISK, {"Locked countdown", "Long notification", "Long timer"}},
  };
  Desktop desktop;
  for (const Refusal_Case& refusal : cases) {
    Refusal_Run run(desktop, refusal);
    std::map<std::string, std::pair<int, int>> moved_to;
    for (const char* title :
         {"Moved countdown", "Locked countdown", "Moved count-up", "Moved stopwatch", "Long timer"})
      moved_to[title] = run.Move(title, Saved_Position(run.before.at(title).second));
    run.Keep_Moved(moved_to);

    ASSERT_EQ(Exit_Through_Tray(desktop, *run.tockward), 0) << refusal.what << "\n"
                                                            << run.tockward->Stderr();

    const std::string messages = run.tockward->Stderr();
    const auto after = run.Saved_Items();
    EXPECT_EQ(Item_Files(run.Items()).size(), run.before.size())
        << refusal.what << ": one file per item";
    EXPECT_EQ(after.size(), run.before.size())
        << refusal.what << ": every item in a file of its own";
    EXPECT_EQ(Other_Files(run.Items()), std::vector<std::string>{})
        << refusal.what << ": no temporary file left";
    std::set<std::string> named;
    for (const auto& [item, saved] : after) {
      const auto& [file, bytes] = saved;
      EXPECT_EQ(Fault_In_Item_File(fs::path(file).extension().string().substr(1), bytes), "")
          << file;
      if (refusal.refused.count(item)) {
        EXPECT_EQ(bytes, run.before.at(item).second)
            << refusal.what << ": " << item << " keeps its old content";
        if (messages.find("Can't save 'countdown/" + file + "'\n") != std::string::npos)
          named.insert(item);
      } else if (moved_to.count(item)) {
        EXPECT_EQ(Saved_Position(bytes), moved_to.at(item))
            << refusal.what << ": " << item << " where it was moved";
      } else {
        EXPECT_EQ(bytes, run.before.at(item).second) << refusal.what << ": " << item;
      }
    }
    EXPECT_EQ(named, refusal.refused) << refusal.what << "\n" << messages;
    size_t lines = 0;
    for (size_t at = 0; (at = messages.find("Can't save", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, refusal.refused.size()) << refusal.what << "\n" << messages;
    if (refusal.read_only) {
      const fs::path locked = run.Items() / after.at("Locked countdown").first;
      EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all, fs::perms(0444)) << locked;
    }
  }
}

}  // namespace
