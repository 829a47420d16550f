// Glyphpress under valgrind's memcheck.

#include <gtest/gtest.h>

#include <string>

#include "tests/program/glyphpress_run.h"

namespace {

using namespace program_test;

constexpr int Memcheck_Found_Errors = 99;

// Pictures cut short of what their headers claim leave pixels that the image library
// never writes, and palette pictures whose pixels index past their palette would have
// it read colours from a table it never filled; none of it may reach the window, the
// PNG encoder or the title files.
TEST_F(Glyphpress_Run,
       titles_on_cut_short_pictures_and_past_their_palette_use_no_uninitialised_memory) {
  Countdowns_On_Cut_Short_Pictures();
  const int titles = Countdowns_On_Pictures_Past_Their_Palette();
  const Temp_Folder log("glyphpress-memcheck");
  const int status = Run({.prefix = {"valgrind", "--tool=memcheck", "--track-origins=yes",
                                     "--error-exitcode=" + std::to_string(Memcheck_Found_Errors),
                                     "--log-file=" + (log / "memcheck.log")}},
                         false, 300s);
  EXPECT_NE(status, Memcheck_Found_Errors) << "memcheck reports errors:\n"
                                           << Read_File(log.Path() / "memcheck.log");
  EXPECT_EQ(status, 0) << (status == 127 ? "valgrind is missing (scripts/setup.sh installs it)"
                                         : Read_File(log.Path() / "memcheck.log"));
  EXPECT_TRUE(Tockward_Started_Once()) << folder.Read("tockward-started.log");
  for (int index = 0; index < titles; ++index)
    EXPECT_TRUE(folder.Exists("countdown/title/1/" + std::to_string(index) + ".png")) << index;
}

}  // namespace
