/*
 * Checks the helpers that build style, picture, title and item paths under a program folder, and
 * the test that picks title image names out of a folder's listing.
 */
#include "items/program_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(program_layout, names_the_files_both_programs_read_and_write) {
  EXPECT_EQ(Style_Path("/p", 3, false), "/p/countdown/style/3.sty");
  // The flag only appends "_spw" to the style extension; the folder and number stay the same.
  EXPECT_EQ(Style_Path("/p", 3, true), "/p/countdown/style/3.sty_spw");
  EXPECT_EQ(Style_Path("/p", -1, false), "/p/countdown/style/-1.sty");
  EXPECT_EQ(Picture_Path("/p", "Brass", "shape.png"), "/p/countdown/style/Brass/shape.png");
  EXPECT_EQ(Title_Folder("/p", 2), "/p/countdown/title/2");
  EXPECT_EQ(Title_Image_Path("/p", 1, 3), "/p/countdown/title/1/3.png");
  EXPECT_EQ(Title_Image_Path("/p", 4, 0), "/p/countdown/title/4/0.png");
  EXPECT_EQ(ITEM_FOLDER, "/countdown");
  EXPECT_EQ(Relative_Item_Folder(), "countdown");
  EXPECT_EQ(Relative_Item_Path("7.cdw"), "countdown/7.cdw");
  EXPECT_EQ(Folder_In("/p", ITEM_FOLDER), "/p/countdown");
  EXPECT_EQ(Relative_Folder(ITEM_FOLDER), Relative_Item_Folder());
  // An empty folder still gives a usable relative path, the current directory.
  EXPECT_EQ(Relative_Folder(""), ".");
}

TEST(program_layout, tells_title_images_from_other_names_in_a_title_folder) {
  for (const char* name : {"0.png", "12.png", "007.png"}) EXPECT_TRUE(Is_Title_Image_Name(name));
  // Only ASCII digits followed by a lowercase ".png" count, so a minus sign, a space, an uppercase
  // extension, a trailing suffix or no extension all fail.
  for (const char* name : {".png", "a.png", "1.PNG", "1.png.tmp", "-1.png", "1 .png", "1"})
    EXPECT_FALSE(Is_Title_Image_Name(name)) << name;
}

}  // namespace
