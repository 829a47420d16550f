/*
 * Checks how the program behaves at start-up when run from a fresh copy of its folder on a test
 * desktop. It is started with the filesystem root as its working directory and must switch into
 * its own folder. Without its icon file it must exit with status 255 and leave the stored item
 * file untouched. With no countdown folder it must add exactly one tray icon and show no window.
 * gtest builds a new fixture for each test, so the folder member is a new copy every time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

class Startup : public Desktop_Suite {
 protected:
  Program_Folder_Copy folder;
};

// Reads the /proc cwd link of the process. readlink does not add a terminating zero, so the string
// is built from the returned length. On failure (-1, for instance when the process has gone) or an
// empty read it returns "", which never equals the expected path.
std::string Working_Directory_Of(pid_t pid) {
  char target[PATH_MAX] = {};
  const auto length =
      readlink(("/proc/" + std::to_string(pid) + "/cwd").c_str(), target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

TEST_F(Startup, works_in_its_own_folder_when_started_from_elsewhere) {
  Running_Program tockward(*desktop, folder.Path() / "Tockward", {.working_directory = "/"});
  // The /proc link holds the fully resolved path, so the expected path is made canonical as well;
  // otherwise a folder path through a symlink or ".." would never compare equal.
  const fs::path expected = fs::canonical(folder.Path());
  // The directory change happens after the process starts, so this polls. On failure the message
  // shows the last directory that was read.
  EXPECT_TRUE(Wait_Until([&] { return Working_Directory_Of(tockward.Pid()) == expected.string(); }))
      << Working_Directory_Of(tockward.Pid());
  EXPECT_TRUE(tockward.Running()) << tockward.Stderr();
}

TEST_F(Startup, without_its_icon_it_stops_with_the_message_and_touches_no_item) {
  fs::remove(folder.Path() / "Icon.ico");
  // Content and modification time are both captured, so the test can tell apart an untouched file
  // and one rewritten with the same bytes. The assertion makes sure the comparison is not made
  // between two empty reads.
  const std::string before = folder.Read("countdown/0.cdw");
  ASSERT_FALSE(before.empty());
  const auto written_before = fs::last_write_time(folder.Path() / "countdown" / "0.cdw");
  Running_Program tockward(*desktop, folder.Path() / "Tockward");
  int status = 0;
  ASSERT_TRUE(tockward.Wait_For_Exit(20s, &status));
  EXPECT_EQ(status, 255);
  EXPECT_EQ(tockward.Stderr(), "Can't load 'Icon.ico'");
  EXPECT_EQ(folder.Read("countdown/0.cdw"), before);
  EXPECT_EQ(fs::last_write_time(folder.Path() / "countdown" / "0.cdw"), written_before);
}

TEST_F(Startup, with_no_item_folder_it_shows_only_its_tray_icon) {
  fs::remove_all(folder.Path() / "countdown");
  // Other clients may already have icons in the tray, so the count is relative: exactly one more
  // icon means only the program's own.
  const int icons_before = Tray_Icon_Count(*desktop);
  Running_Program tockward(*desktop, folder.Path() / "Tockward");
  EXPECT_TRUE(Wait_Until([&] { return Tray_Icon_Count(*desktop) == icons_before + 1; }))
      << "icons in the tray: " << Tray_Icon_Count(*desktop);
  EXPECT_TRUE(tockward.Running()) << tockward.Stderr();
  EXPECT_TRUE(Visible_Windows_Of(*desktop, tockward.Pid()).empty());
}

}  // namespace
