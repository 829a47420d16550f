/*
 * Tests the title-image scan against Tockward's own item loader on the same folder. The Scan
 * fixture builds a program folder with title folders for kinds 1 to 4, writes item files, style
 * files and one-colour pictures, and runs Scan_Item_Files over it. Where a test needs Tockward's
 * indexes, Load_Items runs there too. Results are checked by decoding the PNG written for a kind
 * and index and comparing single pixels with values packed by Rgba.
 */
#include "companion/item_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "companion/png_writer.h"
#include "companion/tests/png_decoding.h"
#include "items/item_heading.h"
#include "items/item_tables.h"
#include "items/loader.h"
#include "platform/folder_listing.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Working_Directory;
using testing_support::Write_File;

constexpr unsigned Opaque = 0xFF;

// Packs a pixel as 0xRRGGBBAA with alpha always opaque, the packing that Pixel_At results are
// compared against.
unsigned Rgba(unsigned red, unsigned green, unsigned blue) {
  return red << 24 | green << 16 | blue << 8 | Opaque;
}

class Scan : public testing::Test {
 protected:
  // Title folders exist for kinds 1 to 4; the last test removes one to show that kind then gets no
  // images.
  void SetUp() override {
    for (int kind = 1; kind <= 4; ++kind)
      fs::create_directories(program.Path() / "countdown/title" / std::to_string(kind));
  }
  // Runs Make_Item_Tables again after each test, the same call Load_In_Tockward makes before
  // loading.
  void TearDown() override { Make_Item_Tables(); }

  // An item file: title on line 1, style number on line 6.
  void Item(const std::string& name, const std::string& title, int style) {
    Write_File(program.Path() / "countdown" / name,
               title + "\r\n10\r\n20\r\n255\r\n0\r\n" + std::to_string(style) + "\r\n");
  }
  // A picture style with the title colour (red, green, blue), centre x and top.
  void Picture_Style(const std::string& style_file, const std::string& picture, unsigned colour,
                     int centre = 144, int top = 40) {
    std::string text = "3\r\nPlate\r\n" + picture + "\r\nback.png\r\n";
    for (int line = 5; line <= 28; ++line) text += "7\r\n";
    for (const int value :
         {int(colour >> 24), int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), centre, top})
      text += std::to_string(value) + "\r\n";
    Write_File(program.Path() / "countdown/style" / style_file, text);
  }
  // A picture of one colour in the picture folder.
  void Picture(const std::string& name, unsigned colour, int width = 288, int height = 87) {
    Rgba_Image image{width, height, {}};
    // colour is taken in Rgba's packing, with alpha in the low byte; 0xC8643280 has an alpha of
    // 128.
    for (int i = 0; i < width * height; ++i)
      image.pixels.insert(image.pixels.end(),
                          {std::uint8_t(colour >> 24), std::uint8_t(colour >> 16),
                           std::uint8_t(colour >> 8), std::uint8_t(colour)});
    fs::create_directories(program.Path() / "countdown/style/Plate");
    ASSERT_TRUE(Save_Png(program / ("countdown/style/Plate/" + name), image));
  }
  void Run_Scan() {
    Title_Font font(TITLE_FONT_FILE);
    No_Window no_window;
    Title_Context context{program.Path().string(), font, no_window};
    Scan_Item_Files(context, "/countdown");
  }
  // Tockward's own loader on the same folder, for the indexes it gives.
  void Load_In_Tockward() {
    Make_Item_Tables();
    // Load_Items gets the same "/countdown", with the working directory at the program folder
    // while here lives.
    Working_Directory here(program.Path());
    Load_Items("/countdown");
  }
  std::string Title(int kind, int index) const {
    return program /
           ("countdown/title/" + std::to_string(kind) + "/" + std::to_string(index) + ".png");
  }
  std::set<std::string> Titles(int kind) const {
    std::set<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(program.Path() / "countdown/title" / std::to_string(kind)))
      names.insert(entry.path().filename().string());
    return names;
  }
  // Item files with this extension in listing order.
  std::vector<std::string> Listed(const std::string& extension) const {
    std::vector<std::string> names;
    for (const std::string& name : platform::List_Folder((program.Path() / "countdown").string()))
      if (name.ends_with("." + extension) &&
          fs::is_regular_file(program.Path() / "countdown" / name))
        names.push_back(name);
    return names;
  }

  Temp_Folder program;
};

TEST_F(Scan, an_index_is_used_up_by_every_readable_item_file_of_its_kind_with_or_without_a_title) {
  // Four picture countdowns c0 to c3, each titled by its name, on a picture of its own colour.
  const unsigned colours[] = {Rgba(200, 0, 0), Rgba(0, 200, 0), Rgba(0, 0, 200), Rgba(200, 200, 0)};
  // Appended to the letter: at -O3, GCC 12 takes "literal" + std::string&& for an
  // overlapping copy (-Wrestrict, a false alarm).
  const auto named = [](char letter, int i) { return std::string(1, letter) += std::to_string(i); };
  for (int i = 0; i < 4; ++i) {
    // Style 10 + i names picture p<i>, so each countdown's image shows its own colour.
    Picture_Style(std::to_string(10 + i) + ".sty", named('p', i) + ".png", Rgba(255, 255, 255));
    Picture(named('p', i) + ".png", colours[i]);
    Item(named('c', i) + ".cdw", named('c', i), 10 + i);
  }
  Picture_Style("5.sty", "absent.png", Rgba(255, 255, 255));
  // 6.sty has three lines with Plain as the third, unlike the picture styles Picture_Style writes.
  Write_File(program.Path() / "countdown/style/6.sty", "1\r\n1\r\nPlain\r\n");
  // The first three in listing order lose their titles: no style file, no picture, a plain style.
  const auto listed = Listed("cdw");
  ASSERT_EQ(listed.size(), 4u);
  const int styles[] = {99, 5, 6};
  // Keeping a two-character title, listed files 0, 1 and 2 get styles 99 (no such file), 5 (its
  // picture absent) and 6 (plain).
  for (int i = 0; i < 3; ++i) Item(listed[i], listed[i].substr(0, 2), styles[i]);
  Write_File(Title(1, 2), "an earlier image");
  // No items: an upper-case tag, and a folder named like an item (no item in either program).
  Item("x.CDW", "Capitals", 10);
  fs::create_directory(program.Path() / "countdown/z.cdw");

  Run_Scan();
  Load_In_Tockward();

  ASSERT_EQ(Countdown_Count, 4);
  // Indexes 0 and 1 get no image yet still use up their index, so the last listed file's image is
  // 3.png, and 2.png is the earlier one left in place.
  EXPECT_EQ(Titles(1), (std::set<std::string>{"2.png", "3.png"}));
  EXPECT_EQ(Read_File(Title(1, 2)), "an earlier image") << "a plain style keeps the earlier image";
  // Image 3 is drawn on the picture of the item Tockward holds at index 3, the last listed.
  EXPECT_EQ(Countdowns[3]->names + ".cdw", listed[3]);
  const auto image = Decode_Png(Title(1, 3));
  ASSERT_TRUE(image);
  // (2, 84) lies outside the title's place, so it shows the picture; listed[3][1] is the digit in
  // cN.cdw, which picks that item's colour.
  EXPECT_EQ(Pixel_At(image->image, 2, 84), colours[listed[3][1] - '0']);
}

TEST_F(Scan, takes_each_items_name_and_style_number_as_tockwards_loader_reads_them) {
  using namespace std::string_literals;
  std::string spare_lines;
  for (int line = 0; line < 50; ++line) spare_lines += "9\r\n";
  // The cases are in kind order (countdown, count-up, stopwatch, timer), which cases[kind - 1] and
  // loaded[kind - 1] rely on. "$1F" reads as 31, the lone carriage return in "Eg\rgs" is dropped
  // from the name, "  -7 styles" reads as -7, and a one-line file without a line end has style 0.
  const struct {
    const char* file;
    std::string bytes;
    std::string name;
    int style;
  } cases[] = {
      {"a.cdw", "Caf\xE9\r\n1\r\n2\r\n3\r\n0\r\n$1F\r\n" + spare_lines, "Caf\xE9", 31},
      // A NUL ends a line: what follows it is line 2, and line 6 is the "4".
      {"b.ups", "Up\0x\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"s, "Up", 4},
      {"c.spw", "Lap", "Lap", 0},
      {"d.sdw", "Eg\rgs\n0\n0\n0\n0\n  -7 styles\n" + spare_lines, "Eggs", -7},
  };
  for (const auto& c : cases) Write_File(program.Path() / "countdown" / c.file, c.bytes);
  Write_File(program.Path() / "countdown/e.nof", "Notice\r\n");

  std::vector<Item_Heading> read;
  Read_Item_Files((program.Path() / "countdown").string(),
                  [&](const Item_Entry& entry, std::string&& bytes) {
                    // A file with no heading gives nothing, so read holds only the four items and
                    // not the notification.
                    if (auto heading = Read_Item_Heading(entry.tag, std::move(bytes)))
                      read.push_back(std::move(*heading));
                  });
  Load_In_Tockward();

  ASSERT_EQ(read.size(), 4u) << "a notification has no heading";
  std::vector<Item_Heading> loaded = {
      {KIND_COUNTDOWN, Countdowns[0]->names, Countdowns[0]->window_type},
      {KIND_COUNTUP, Countups[0]->name, Countups[0]->window_type},
      {KIND_STOPWATCH, Stopwatches[0]->name, Stopwatches[0]->window_type},
      {KIND_TIMER, Stopwatches_down[0]->name, Stopwatches_down[0]->window_type}};
  for (const Item_Heading& heading : read) {
    const Item_Heading& tockward = loaded[static_cast<size_t>(heading.kind - 1)];
    const auto& expected = cases[heading.kind - 1];
    EXPECT_EQ(heading.name, tockward.name) << expected.file;
    EXPECT_EQ(heading.window_type, tockward.window_type) << expected.file;
    EXPECT_EQ(heading.name, expected.name) << expected.file;
    EXPECT_EQ(heading.window_type, expected.style) << expected.file;
  }
}

TEST_F(Scan, stopwatches_and_timers_read_the_sty_file_and_draw_on_the_spw_picture) {
  Picture_Style("4.sty", "face.png", Rgba(10, 20, 250), 144, 40);
  // 4.sty_spw is white and other.png and spw_other.png are grey, so either would show if
  // stopwatches or timers read them.
  Picture_Style("4.sty_spw", "other.png", Rgba(250, 250, 250), 20, 0);
  Picture("face.png", Rgba(200, 0, 0));
  Picture("spw_face.png", Rgba(0, 160, 0));
  Picture("other.png", Rgba(90, 90, 90));
  Picture("spw_other.png", Rgba(90, 90, 90));
  Item("lap.spw", "Tickets", 4);
  Item("eggs.sdw", "Tickets", 4);
  Item("tea.cdw", "Tickets", 4);
  Item("since.ups", "Tickets", 4);

  Run_Scan();

  // Kinds 1 and 2 draw on face.png, and kinds 3 and 4 on spw_face.png, the picture name with spw_
  // in front.
  const struct {
    int kind;
    unsigned picture;
  } cases[] = {
      {1, Rgba(200, 0, 0)}, {2, Rgba(200, 0, 0)}, {3, Rgba(0, 160, 0)}, {4, Rgba(0, 160, 0)}};
  for (const auto& c : cases) {
    const auto image = Decode_Png(Title(c.kind, 0));
    ASSERT_TRUE(image) << "kind " << c.kind;
    EXPECT_EQ(Pixel_At(image->image, 2, 84), c.picture) << "kind " << c.kind;
    // The title in 4.sty's colour, within 4.sty's place: 45 pixels wide from 121, top 40.
    bool title_colour = false;
    for (int y = 0; y < 87; ++y)
      for (int x = 0; x < 288; ++x) {
        const unsigned pixel = Pixel_At(image->image, x, y);
        title_colour |= pixel == Rgba(10, 20, 250);
        // Any pixel not in the picture's colour must lie in the 45 columns from 121 around centre
        // 144 and the 20 rows from top 40.
        if (pixel != c.picture) {
          EXPECT_TRUE(x >= 121 && x < 121 + 45 && y >= 40 && y < 60)
              << x << ", " << y << " kind " << c.kind;
        }
      }
    EXPECT_TRUE(title_colour) << "kind " << c.kind;
  }
}

TEST_F(Scan, title_images_are_288_by_87_and_opaque_whatever_the_picture) {
  // A small half-transparent picture blends over black and leaves the rest black.
  Picture_Style("1.sty", "small.png", Rgba(255, 255, 255), 0, 0);
  // 0xC8643280 is (200, 100, 50) at alpha 128; over black, each channel becomes c * 128 / 255
  // rounded down after adding 127, giving (100, 50, 25).
  Picture("small.png", 0xC8643280, 100, 40);
  Picture_Style("2.sty", "large.png", Rgba(255, 255, 255), 0, 0);
  Picture("large.png", Rgba(0, 0, 250), 400, 120);
  Item("small.cdw", "", 1);
  Item("large.ups", "", 2);

  Run_Scan();

  const auto small = Decode_Png(Title(1, 0));
  const auto large = Decode_Png(Title(2, 0));
  ASSERT_TRUE(small && large);
  for (const auto* image : {&small->image, &large->image}) {
    EXPECT_EQ(image->width, 288);
    EXPECT_EQ(image->height, 87);
    for (size_t alpha = 3; alpha < image->pixels.size(); alpha += 4)
      ASSERT_EQ(image->pixels[alpha], 255);
  }
  EXPECT_EQ(Pixel_At(small->image, 50, 20), Rgba(100, 50, 25));
  // Column 100 is past the small picture's 100 columns and row 40 past its 40 rows, so both points
  // stay black.
  EXPECT_EQ(Pixel_At(small->image, 100, 20), Rgba(0, 0, 0));
  EXPECT_EQ(Pixel_At(small->image, 50, 40), Rgba(0, 0, 0));
  EXPECT_EQ(Pixel_At(large->image, 287, 86), Rgba(0, 0, 250));
}

TEST_F(Scan, without_a_title_folder_that_kind_gets_no_image_and_the_others_are_unaffected) {
  // Without title/3, stopwatches get no image and the scan does not create the folder, while
  // countdowns and timers still get theirs.
  fs::remove(program.Path() / "countdown/title/3");
  Picture_Style("1.sty", "face.png", Rgba(255, 255, 255));
  Picture("face.png", Rgba(200, 0, 0));
  Picture("spw_face.png", Rgba(0, 160, 0));
  Item("lap.spw", "Lap", 1);
  Item("eggs.sdw", "Eggs", 1);
  Item("tea.cdw", "Tea", 1);

  Run_Scan();

  EXPECT_FALSE(fs::exists(program.Path() / "countdown/title/3"));
  EXPECT_TRUE(Decode_Png(Title(1, 0)));
  EXPECT_TRUE(Decode_Png(Title(4, 0)));
}

}  // namespace
