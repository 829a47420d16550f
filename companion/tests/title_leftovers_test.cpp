/*
 * Checks Remove_Stale_Title_Temporaries on a program folder whose countdown/title holds the kind
 * folders 1 to 4. It deletes the hidden .name.png.pid.tmp and .name.png.pid-n.tmp regular files
 * whose process has ended. It keeps this process's temporaries and those of process 1, other
 * hidden names, names that are not hidden, malformed ids, and a folder and a symlink named like
 * temporaries. It also keeps files of temporary form outside the kind folders.
 */
#include "companion/title_leftovers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Temp_Folder;
using testing_support::Write_File;

/// The id of a process that has ended.
pid_t Ended_Process() {
  // The child leaves with _exit so it runs none of the parent's exit handlers, and waitpid reaps
  // it so it is neither running nor a zombie.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A set makes the comparison independent of directory order.
std::set<std::string> Names_In(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(title_leftovers, removes_the_temporaries_of_ended_writers_only) {
  Temp_Folder program;
  const fs::path titles = program.Path() / "countdown" / "title";
  const std::string ended = std::to_string(Ended_Process());
  const std::string alive = std::to_string(getpid());
  for (const char* kind : {"1", "2", "3", "4"}) {
    Write_File(titles / kind / (std::string(".") + kind + ".png." + ended + ".tmp"), "half");
    // The file store's own temporaries, as Save_Png makes them now.
    Write_File(titles / kind / (std::string(".") + kind + ".png." + ended + "-0.tmp"), "half");
    Write_File(titles / kind / "0.png", "an image");
  }
  const fs::path countdowns = titles / "1";
  Write_File(countdowns / (".5.png." + alive + ".tmp"), "being written");
  Write_File(countdowns / (".6.png." + alive + "-0.tmp"), "being written");
  // The first process runs, though it is not ours to signal.
  Write_File(countdowns / ".10.png.1.tmp", "being written");
  Write_File(countdowns / ".11.png.1-0.tmp", "being written");
  Write_File(countdowns / (".notes.txt." + ended + ".tmp"), "not a title image");
  Write_File(countdowns / ("7.png." + ended + ".tmp"), "not hidden");
  // Names no writer gives a temporary, in the earlier form or the store's.
  const std::set<std::string> no_temporaries = {".12.png.tmp",
                                                "..6.tmp",
                                                ".12.png.42x.tmp",
                                                ".12.png.-5.tmp",
                                                ".12.png.0.tmp",
                                                ".12.png." + ended + ".tmp~",
                                                ".12.png.99999999999999999999.tmp",
                                                ".12.png." + ended + "-x.tmp"};
  for (const std::string& name : no_temporaries) Write_File(countdowns / name, "keep");
  fs::create_directory(countdowns / (".8.png." + ended + ".tmp"));
  fs::create_symlink(countdowns / "0.png", countdowns / (".9.png." + ended + ".tmp"));
  // Other folders are not ours to tidy.
  Write_File(titles / (".0.png." + ended + ".tmp"), "beside the kinds");
  Write_File(program.Path() / "countdown" / (".0.png." + ended + ".tmp"), "an item folder file");

  // Given the program folder itself; the two files planted above the kind folders show that only
  // the kind folders are tidied.
  Remove_Stale_Title_Temporaries(program.Path().string());

  // Kinds 2 to 4 held only ended writers' temporaries and an image, so only the image remains.
  for (const char* kind : {"2", "3", "4"})
    EXPECT_EQ(Names_In(titles / kind), (std::set<std::string>{"0.png"}));
  std::set<std::string> kept = {"0.png",
                                ".5.png." + alive + ".tmp",
                                ".6.png." + alive + "-0.tmp",
                                ".10.png.1.tmp",
                                ".11.png.1-0.tmp",
                                ".notes.txt." + ended + ".tmp",
                                "7.png." + ended + ".tmp",
                                ".8.png." + ended + ".tmp",
                                ".9.png." + ended + ".tmp"};
  // Every name planted in folder 1 survives except the two temporaries of the ended process.
  kept.insert(no_temporaries.begin(), no_temporaries.end());
  EXPECT_EQ(Names_In(countdowns), kept);
  EXPECT_TRUE(fs::exists(titles / (".0.png." + ended + ".tmp")));
  EXPECT_TRUE(fs::exists(program.Path() / "countdown" / (".0.png." + ended + ".tmp")));
}

}  // namespace
