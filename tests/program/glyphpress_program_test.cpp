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

// Titles on pictures with pixels their files do not define: those pixels are black,
// and a title is the same bytes on every run.
class Glyphpress_Undefined_Pixels : public Glyphpress_Run {
 protected:
  void Expect_Black_Top_Rows_And_The_Same_Bytes_On_Every_Run(int titles) {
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
          // The top rows are the undefined ones; the title lies in the middle.
          EXPECT_EQ(Pixel_At(image->image, 0, 0), 0x000000FFu) << title;
          EXPECT_EQ(Pixel_At(image->image, 287, 50), 0x000000FFu) << title;
        } else {
          EXPECT_TRUE(folder.Read(title) == first_run.at(index))
              << title << " changed between runs";
        }
      }
    }
  }
};

// Pictures cut short of what their headers claim.
TEST_F(Glyphpress_Undefined_Pixels, titles_on_cut_short_pictures_are_the_same_bytes_on_every_run) {
  Expect_Black_Top_Rows_And_The_Same_Bytes_On_Every_Run(Countdowns_On_Cut_Short_Pictures());
}

// Palette pictures whose top rows index past the palette; the bottom rows show that
// the picture was drawn.
TEST_F(Glyphpress_Undefined_Pixels,
       titles_on_pictures_past_their_palette_are_black_there_and_the_same_bytes_on_every_run) {
  const int titles = Countdowns_On_Pictures_Past_Their_Palette();
  Expect_Black_Top_Rows_And_The_Same_Bytes_On_Every_Run(titles);
  for (int index = 0; index < titles; ++index) {
    const auto image = Decode_Png(
        (folder.Path() / ("countdown/title/1/" + std::to_string(index) + ".png")).string());
    ASSERT_TRUE(image) << index;
    EXPECT_EQ(Pixel_At(image->image, 0, 86), 0xC86432FFu) << index;
  }
}

// PNGs whose chunks claim far more bytes than their files hold are refused, as Tockward
// refuses them, before the image library takes memory for all they claim: Glyphpress
// stays within 20 MB of its peak on the same folder with valid pictures.
TEST_F(Glyphpress_Run, pngs_claiming_more_than_they_hold_take_no_more_memory_than_valid_ones) {
  using namespace testing_support;
  const std::vector<Named_Picture> hostile = {
      {"image_data_claiming_a_gigabyte.png", Png_With_Image_Data_Claiming_A_Gigabyte()},
      {"second_image_data_claiming_a_gigabyte.png",
       Png_With_A_Second_Image_Data_Claiming_A_Gigabyte()},
      {"text_chunk_claiming_2_gb.png", std::string(PNG_SIGNATURE) + Grey_Header_Chunk(288, 87, 8) +
                                           Lying_Chunk(0x7FFFFFF0, "tEXt", 64)},
  };
  std::vector<Named_Picture> valid;
  for (const Named_Picture& picture : hostile)
    valid.push_back({picture.name, Black_Grey_Png(288, 87)});
  const int titles = Countdowns_On(valid);
  EXPECT_EQ(Run({}, false), 0);
  const long with_valid = peak_resident_kilobytes;
  for (int index = 0; index < titles; ++index)
    EXPECT_TRUE(folder.Exists("countdown/title/1/" + std::to_string(index) + ".png")) << index;

  fs::remove_all(folder.Path() / "countdown/title/1");
  fs::create_directory(folder.Path() / "countdown/title/1");
  for (const Named_Picture& picture : hostile)
    folder.Write("countdown/style/Own/" + picture.name, picture.bytes);
  EXPECT_EQ(Run({}, false), 0);
  const long with_hostile = peak_resident_kilobytes;
  ASSERT_GT(with_valid, 0);
  EXPECT_LT(with_hostile, with_valid + 20 * 1024)
      << "peak resident KiB with the hostile pictures " << with_hostile << ", with valid ones "
      << with_valid;
  // A picture that cannot be read leaves its item without a title.
  EXPECT_TRUE(fs::is_empty(folder.Path() / "countdown/title/1"));
}

}  // namespace
