// One Tockward per program folder: a second start on the same folder ends at once and
// leaves the running one and every file alone; a killed one does not block the next;
// copies of the program folder run side by side.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/program/desktop_suite.h"
#include "tests/program/folder_state.h"
#include "tests/program/item_file_text.h"
#include "tests/program/program_harness.h"
#include "tests/program/shown_windows.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

constexpr int PLAIN_STYLE = 1;
constexpr const char* Second_Start_Line =
    "Can't start 'Tockward': it already runs from this folder\n";

/// A pid that no process has: that of a child that has ended and been reaped.
pid_t Ended_Pid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class Second_Start : public Tockward_Suite {
 protected:
  /// Starts Tockward on the folder with one plain frame titled `name` and waits until
  /// the frame and a new tray icon show.
  void Start_With_Frame(const Program_Folder_Copy& on, const std::string& name,
                        std::unique_ptr<Running_Program>& running) {
    on.Write("countdown/0.cdw",
             Item_File(Countdown_In_Three_Hours(name, PLAIN_STYLE, 150, 150), Countdown_Layout));
    const int icons_before = Tray_Icon_Count(*desktop);
    running = program_test::Start_Tockward(*desktop, on);
    ASSERT_FALSE(Wait_For_Window(*desktop, name).empty()) << Not_Shown_Report(*desktop, *running);
    ASSERT_TRUE(Wait_Until([&] { return Tray_Icon_Count(*desktop) == icons_before + 1; }))
        << "icons in the tray: " << Tray_Icon_Count(*desktop);
  }

  /// The windows titled `name` that the desktop shows, tray icons and menus left out.
  int Frames_Titled(const std::string& name) const {
    int count = 0;
    for (const Shown_Window& window : Shown_Windows(*desktop))
      if (window.title == name && !window.in_tray && !window.popup_menu) ++count;
    return count;
  }
};

TEST_F(Second_Start, ends_at_once_with_its_line_and_leaves_the_running_one_and_every_file_alone) {
  Start_With_Frame(folder, "Solo", tockward);
  const int icons = Tray_Icon_Count(*desktop);
  // What a save of the running one, killed halfway, would leave: only a start that has
  // the folder to itself may clear it.
  folder.Write("countdown/.0.cdw." + std::to_string(Ended_Pid()) + "-0.tmp", "Half");
  const std::string sound = Null_Sound(folder);
  const Folder_State before = State_Of(folder.Path());

  Running_Program second(*desktop, folder.Path() / "Tockward", {.environment = {sound}});
  int status = -1;
  ASSERT_TRUE(second.Wait_For_Exit(20s, &status)) << "the second start still runs";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(second.Stderr(), Second_Start_Line);
  EXPECT_EQ(second.Stdout(), "");
  EXPECT_TRUE(State_Of(folder.Path()) == before) << "a file of the folder changed";
  EXPECT_EQ(Tray_Icon_Count(*desktop), icons);
  EXPECT_EQ(Frames_Titled("Solo"), 1);
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
  EXPECT_EQ(tockward->Stderr(), "");
}

// Glyphpress always ends by starting Tockward, also when one runs already.
TEST_F(Second_Start, glyphpress_run_while_tockward_runs_starts_no_second_one) {
  Start_With_Frame(folder, "Solo", tockward);
  const int icons = Tray_Icon_Count(*desktop);
  Running_Program glyphpress(*desktop, folder.Path() / "Glyphpress",
                             {.environment = {Null_Sound(folder)}});
  int status = -1;
  ASSERT_TRUE(glyphpress.Wait_For_Exit(60s, &status));
  EXPECT_EQ(status, 0);
  // The Tockward it started writes to the standard error it was given.
  EXPECT_TRUE(Wait_Until([&] { return glyphpress.Stderr() == Second_Start_Line; }))
      << glyphpress.Stderr();
  EXPECT_EQ(Tray_Icon_Count(*desktop), icons);
  EXPECT_EQ(Frames_Titled("Solo"), 1);
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Second_Start, after_the_first_is_killed_the_next_start_runs) {
  const int icons = Tray_Icon_Count(*desktop);
  Start_With_Frame(folder, "Killed", tockward);
  tockward->Signal(SIGKILL);
  ASSERT_TRUE(tockward->Wait_For_Exit(20s));
  ASSERT_TRUE(Wait_Until([&] { return Tray_Icon_Count(*desktop) == icons; })) << "its icon goes";
  std::unique_ptr<Running_Program> next;
  Start_With_Frame(folder, "Next", next);
  EXPECT_TRUE(next->Running());
  EXPECT_EQ(next->Stderr(), "");
}

TEST_F(Second_Start, two_copies_of_the_program_folder_run_side_by_side) {
  Program_Folder_Copy copy;
  copy.Clear_Items();
  std::unique_ptr<Running_Program> other;
  Start_With_Frame(folder, "First copy", tockward);
  Start_With_Frame(copy, "Second copy", other);
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
  EXPECT_TRUE(other->Running()) << other->Stderr();
  EXPECT_EQ(Frames_Titled("First copy"), 1);
  EXPECT_EQ(Frames_Titled("Second copy"), 1);
}

}  // namespace
