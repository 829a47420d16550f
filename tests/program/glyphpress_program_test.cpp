#include <gtest/gtest.h>

#include <filesystem>

#include "companion/tests/png_decoding.h"
#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

// Stands in for Tockward in the program folder: records how it was started.
constexpr char Tockward_Stand_In[] =
    "#!/bin/sh\n"
    "echo \"$# arguments, in $(pwd)\" >> \"$(dirname \"$0\")/tockward-started.log\"\n";

class Glyphpress_Run : public Desktop_Suite {
 protected:
  void SetUp() override {
    folder.Write("Tockward", Tockward_Stand_In);
    fs::permissions(folder.Path() / "Tockward", fs::perms::owner_all);
    folder.Clear_Items();
  }
  // A picture countdown per title; the demo's style 3 names the picture folder "Brass".
  void Countdowns(int count) const {
    for (int i = 0; i < count; ++i)
      folder.Write("countdown/c" + std::to_string(i) + ".cdw",
                   "Tickets\r\n0\r\n0\r\n255\r\n0\r\n3\r\n");
  }
  // Runs Glyphpress to its end; its exit status.
  int Run(const Run_Options& options, bool expect_window) {
    Running_Program glyphpress(*desktop, folder.Path() / "Glyphpress", options);
    if (expect_window) {
      EXPECT_FALSE(Wait_For_Windows(*desktop, "Glyphpress").empty()) << glyphpress.Stderr();
    }
    int status = -1;
    EXPECT_TRUE(glyphpress.Wait_For_Exit(30s, &status));
    EXPECT_EQ(glyphpress.Stderr(), "");
    return status;
  }
  bool Tockward_Started_Once() const {
    const std::string expected = "0 arguments, in " + fs::canonical(folder.Path()).string() + "\n";
    return Wait_Until([&] { return folder.Read("tockward-started.log") == expected; }, 20s);
  }

  Program_Folder_Copy folder;
};

TEST_F(Glyphpress_Run,
       with_a_display_it_shows_its_window_renders_every_title_then_starts_tockward) {
  Countdowns(60);  // a second of frames at 60 a second keeps the window up long enough to see
  folder.Write("countdown/lap.spw", "Lap\r\n0\r\n0\r\n255\r\n0\r\n3\r\n");
  folder.Write("countdown/since.ups", "Since\r\n0\r\n0\r\n255\r\n0\r\n1\r\n");
  EXPECT_EQ(Run({.working_directory = "/"}, true), 0);
  EXPECT_TRUE(Tockward_Started_Once()) << folder.Read("tockward-started.log");
  EXPECT_TRUE(Find_Windows(*desktop, "Glyphpress").empty()) << "the window closes with the program";
  for (int i = 0; i < 60; ++i)
    EXPECT_TRUE(folder.Exists("countdown/title/1/" + std::to_string(i) + ".png")) << i;
  const auto stopwatch = Decode_Png((folder.Path() / "countdown/title/3/0.png").string());
  ASSERT_TRUE(stopwatch);
  EXPECT_EQ(stopwatch->image.width, 288);
  EXPECT_FALSE(folder.Exists("countdown/title/2/0.png"));
}

TEST_F(Glyphpress_Run, without_a_display_it_renders_all_the_same_and_starts_tockward) {
  Countdowns(2);
  EXPECT_EQ(Run({.prefix = {"env", "-u", "DISPLAY"}}, false), 0);
  EXPECT_TRUE(Tockward_Started_Once()) << folder.Read("tockward-started.log");
  EXPECT_TRUE(folder.Exists("countdown/title/1/0.png"));
  EXPECT_TRUE(folder.Exists("countdown/title/1/1.png"));
}

TEST_F(Glyphpress_Run, without_items_or_font_it_still_starts_tockward_and_ends_with_0) {
  fs::remove_all(folder.Path() / "countdown");
  fs::remove_all(folder.Path() / "media");
  EXPECT_EQ(Run({}, false), 0);
  EXPECT_TRUE(Tockward_Started_Once()) << folder.Read("tockward-started.log");
}

}  // namespace
