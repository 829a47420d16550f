#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "companion/tests/png_decoding.h"
#include "tests/program/glyphpress_run.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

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

// Pictures cut short of what their headers claim: what their files do not hold is
// black, and a title is the same bytes on every run.
TEST_F(Glyphpress_Run, titles_on_cut_short_pictures_are_the_same_bytes_on_every_run) {
  const int titles = Countdowns_On_Cut_Short_Pictures();
  std::vector<std::string> first_run;
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Run({}, false), 0);
    for (int index = 0; index < titles; ++index) {
      const std::string title = "countdown/title/1/" + std::to_string(index) + ".png";
      ASSERT_TRUE(folder.Exists(title)) << title;
      if (run == 0) {
        first_run.push_back(folder.Read(title));
        const auto image = Decode_Png((folder.Path() / title).string());
        ASSERT_TRUE(image) << title;
        // The top rows are the ones every file lacks; the title lies in the middle.
        EXPECT_EQ(Pixel_At(image->image, 0, 0), 0x000000FFu) << title;
        EXPECT_EQ(Pixel_At(image->image, 287, 50), 0x000000FFu) << title;
      } else {
        EXPECT_TRUE(folder.Read(title) == first_run.at(index)) << title << " changed between runs";
      }
    }
  }
}

}  // namespace
