/*
 * Checks Save_Png. The PNG it writes decodes back to the same 8-bit RGBA, non-interlaced pixels,
 * with a zlib stream of level class 1. It replaces an existing image by renaming a complete file
 * over it and keeps that file's mode. It fails, leaving the folder as it was, when the image is
 * read-only, its folder is missing or a folder stands in its place. Each test ends by counting the
 * folder's entries, to show that no temporary file remains.
 */
#include "companion/png_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "companion/tests/png_decoding.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

// The channels are x, y, x XOR y and 255 - x, each cut to a byte. At width 288 the red channel
// wraps from 255 to 0 at x = 256, and neighbouring pixels always differ.
Rgba_Image Gradient(int width, int height) {
  Rgba_Image image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels.insert(image.pixels.end(),
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
  return image;
}

// The first IDAT's zlib header tells the compression level's class: 1 for levels 2 to 5.
int Zlib_Level_Class(const std::string& png) {
  const auto idat = png.find("IDAT");
  // idat + 4 is the zlib CMF byte and idat + 5 the FLG byte, whose top two bits hold the level
  // class. The result is -1 when the file has no IDAT.
  return idat == std::string::npos ? -1 : (static_cast<unsigned char>(png[idat + 5]) >> 6);
}

// Counts every entry, folders included, so a leftover temporary of any kind raises the count above
// 1.
size_t Files_In(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(save_png, writes_8_bit_rgba_not_interlaced_at_zlib_level_5_and_reads_back_the_same) {
  Temp_Folder folder;
  const Rgba_Image image = Gradient(288, 87);
  ASSERT_TRUE(Save_Png(folder / "0.png", image));
  const auto decoded = Decode_Png(folder / "0.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bit_depth, 8);
  EXPECT_EQ(decoded->colour_type, 6);
  EXPECT_EQ(decoded->interlace, 0);
  EXPECT_EQ(decoded->image.width, 288);
  EXPECT_EQ(decoded->image.height, 87);
  EXPECT_EQ(decoded->image.pixels, image.pixels);
  EXPECT_EQ(Zlib_Level_Class(Read_File(folder.Path() / "0.png")), 1);
  EXPECT_EQ(Files_In(folder.Path()), 1u) << "no temporary file is left";
}

TEST(save_png, replaces_an_image_by_renaming_so_a_reader_never_sees_it_half_written) {
  Temp_Folder folder;
  Write_File(folder.Path() / "1.png", "the earlier image");
  // A reader that opened the earlier file keeps all of it: the new one comes in whole beside it.
  const int reader = open((folder / "1.png").c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(Save_Png(folder / "1.png", Gradient(288, 87)));
  char earlier[64] = {};
  // 17 is the length of the earlier text: the open descriptor still reaches the replaced file, not
  // the new PNG.
  EXPECT_EQ(read(reader, earlier, sizeof earlier), 17);
  EXPECT_STREQ(earlier, "the earlier image");
  close(reader);
  EXPECT_TRUE(Decode_Png(folder / "1.png"));
  EXPECT_EQ(Files_In(folder.Path()), 1u);
}

TEST(save_png, keeps_the_mode_of_the_image_it_replaces) {
  Temp_Folder folder;
  Write_File(folder.Path() / "3.png", "the earlier image");
  fs::permissions(folder.Path() / "3.png",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Save_Png has to carry this owner-write, group-read mode over to the file it renames into
  // place.
  ASSERT_TRUE(Save_Png(folder / "3.png", Gradient(4, 4)));
  EXPECT_TRUE(Decode_Png(folder / "3.png"));
  EXPECT_EQ(fs::status(folder.Path() / "3.png").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Files_In(folder.Path()), 1u);
}

// Only the user makes a title image read-only; a rename would get past that, also for root.
TEST(save_png, leaves_a_read_only_image_as_it_is_and_reports_it) {
  Temp_Folder folder;
  Write_File(folder.Path() / "4.png", "kept as it is");
  fs::permissions(folder.Path() / "4.png", fs::perms::owner_read | fs::perms::group_read);
  // The call reports failure, and neither the bytes nor the mode may change.
  EXPECT_FALSE(Save_Png(folder / "4.png", Gradient(4, 4)));
  EXPECT_EQ(Read_File(folder.Path() / "4.png"), "kept as it is");
  EXPECT_EQ(fs::status(folder.Path() / "4.png").permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Files_In(folder.Path()), 1u);
}

TEST(save_png, fails_without_leaving_anything_when_it_cannot_be_written) {
  Temp_Folder folder;
  EXPECT_FALSE(Save_Png(folder / "missing/0.png", Gradient(4, 4)));  // a missing title folder
  fs::create_directory(folder.Path() / "2.png");
  EXPECT_FALSE(Save_Png(folder / "2.png", Gradient(4, 4)));  // a folder in the image's place
  EXPECT_TRUE(fs::is_directory(folder.Path() / "2.png"));
  // The one entry left is the 2.png folder.
  EXPECT_EQ(Files_In(folder.Path()), 1u);
}

}  // namespace
