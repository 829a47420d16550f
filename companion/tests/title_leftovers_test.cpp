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
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::set<std::string> Names_In(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(png_temporary, names_the_writer_and_is_told_apart_from_other_names) {
  const std::string name = ".12.png.4242.tmp";  // as an earlier Glyphpress wrote 12.png
  const auto temporary = Png_Temporary_Of(name);
  ASSERT_TRUE(temporary) << name;
  EXPECT_EQ(temporary->target, "12.png");
  EXPECT_EQ(temporary->writer, 4242);

  for (const char* other :
       {"12.png", ".12.png.tmp", "..4242.tmp", ".12.png.42x.tmp", ".12.png.-5.tmp", ".12.png.0.tmp",
        "12.png.4242.tmp", ".12.png.4242.tmp~", ".12.png.99999999999999999999.tmp"})
    EXPECT_FALSE(Png_Temporary_Of(other)) << other;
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
  Write_File(countdowns / (".notes.txt." + ended + ".tmp"), "not a title image");
  Write_File(countdowns / ("7.png." + ended + ".tmp"), "not hidden");
  fs::create_directory(countdowns / (".8.png." + ended + ".tmp"));
  fs::create_symlink(countdowns / "0.png", countdowns / (".9.png." + ended + ".tmp"));
  // Other folders are not ours to tidy.
  Write_File(titles / (".0.png." + ended + ".tmp"), "beside the kinds");
  Write_File(program.Path() / "countdown" / (".0.png." + ended + ".tmp"), "an item folder file");

  Remove_Stale_Title_Temporaries(program.Path().string());

  for (const char* kind : {"2", "3", "4"})
    EXPECT_EQ(Names_In(titles / kind), (std::set<std::string>{"0.png"}));
  EXPECT_EQ(
      Names_In(countdowns),
      (std::set<std::string>{"0.png", ".5.png." + alive + ".tmp", ".6.png." + alive + "-0.tmp",
                             ".notes.txt." + ended + ".tmp", "7.png." + ended + ".tmp",
                             ".8.png." + ended + ".tmp", ".9.png." + ended + ".tmp"}));
  EXPECT_TRUE(fs::exists(titles / (".0.png." + ended + ".tmp")));
  EXPECT_TRUE(fs::exists(program.Path() / "countdown" / (".0.png." + ended + ".tmp")));
}

TEST(process_runs, for_this_process_and_the_first_but_not_for_an_ended_one) {
  EXPECT_TRUE(Process_Runs(getpid()));
  EXPECT_TRUE(Process_Runs(1)) << "not ours to signal, but running";
  EXPECT_FALSE(Process_Runs(Ended_Process()));
  EXPECT_FALSE(Process_Runs(0));
}

}  // namespace
