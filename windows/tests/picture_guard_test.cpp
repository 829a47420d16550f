/*
 * Checks that Read_Guarded_Png returns the bytes of a small PNG file unchanged, and nullopt for an
 * 8000 by 8000 image, a directory whose name ends in .png, and a file that does not exist.
 */
#include "windows/picture/picture_guard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/png_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace testing_support;

TEST(picture_guard, reads_a_file_only_when_it_is_a_guarded_png) {
  const Temp_Folder folder;
  const std::string picture = Black_Grey_Png(3, 2);
  Write_File(folder.Path() / "good.png", picture);
  Write_File(folder.Path() / "huge.png", Black_Grey_Png(8000, 8000, 1));
  std::filesystem::create_directory(folder.Path() / "folder.png");
  EXPECT_EQ(Read_Guarded_Png(folder / "good.png"), picture);
  for (const char* name : {"huge.png", "folder.png", "missing.png"})
    EXPECT_EQ(Read_Guarded_Png(folder / name), std::nullopt) << name;
}

}  // namespace
