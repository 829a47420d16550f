/*
 * Checks title text drawing with the title font file. Widths are sums of whole-pixel advances. A
 * centred title starts at its centre less half its width, truncated toward zero. The ink takes the
 * drawing colour and lies at or below y, and titles of any length or bytes stay on the surface.
 * The last test shows Title_Font falling back to its built-in font when the file is missing, is
 * not a font or is a folder. Ink_Of finds where the non-black pixels lie.
 */
#include <gtest/gtest.h>

#include <string>

#include "companion/title_render.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Temp_Folder;
using testing_support::Write_File;

// The first and last columns and rows with ink on black; width 0 when there is none.
struct Ink {
  // Starts inverted, with left past the right edge and right at -1, so the first ink pixel sets
  // all four bounds and Any tells whether one was found.
  int left = Surface::Width, right = -1, top = Surface::Height, bottom = -1;
  bool Any() const { return right >= 0; }
};

Ink Ink_Of(const Surface& surface) {
  Ink ink;
  const auto& pixels = surface.Pixels().pixels;
  for (int y = 0; y < Surface::Height; ++y)
    for (int x = 0; x < Surface::Width; ++x) {
      const std::uint8_t* p = pixels.data() + (y * Surface::Width + x) * 4;
      // Black means no ink; alpha is not looked at.
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

class Title_Text : public testing::Test {
 protected:
  // Draws on a fresh surface in white; with centre, x is the centre, else the left edge.
  const Surface& Drawn(double x, double y, std::string_view text, bool centre) {
    // A fresh surface on each call lets the pixels returned by different draws be compared.
    context.surface = Surface();
    Draw_Text_Centered(context, x, y, text, centre, false);
    return context.surface;
  }

  // Declared before context, which refers to font and no_window, so both are constructed first.
  Title_Font font{TITLE_FONT_FILE};
  No_Window no_window;
  Title_Context context{"", font, no_window};
};

TEST_F(Title_Text, width_is_the_sum_of_whole_pixel_advances_and_glyphless_bytes_add_nothing) {
  ASSERT_FALSE(font.Is_Builtin());
  std::int64_t sum = 0;
  for (const char c : std::string("Tickets")) sum += font.Text_Width(std::string(1, c));
  EXPECT_EQ(font.Text_Width("Tickets"), sum);
  EXPECT_EQ(font.Text_Width("Tickets"), 45);
  // Bytes 1 and 2 have no glyph, so they leave the width at 45.
  EXPECT_EQ(font.Text_Width("Tic\x01\x02kets"), 45);
  EXPECT_GT(font.Text_Width("\xE9"), 0);  // a Latin-1 byte is its character
}

TEST_F(Title_Text, a_centred_title_starts_half_its_width_left_truncated_toward_zero) {
  ASSERT_EQ(font.Text_Width("Tickets"), 45);
  // Worked: 144 - 45 / 2 = 121.5 gives 121; 10 - 22.5 = -12.5 gives -12, not -13; 144.9 - 22.5 =
  // 122.4 gives 122.
  const struct {
    double centre;
    int left;
  } cases[] = {{144, 121}, {10, -12}, {144.9, 122}};
  for (const auto& c : cases) {
    const auto centred = Drawn(c.centre, 8, "Tickets", true).Pixels().pixels;
    EXPECT_EQ(centred, Drawn(c.left, 8, "Tickets", false).Pixels().pixels) << "centre " << c.centre;
    // Drawing one pixel to either side gives different pixels, so the start is pinned exactly.
    EXPECT_NE(centred, Drawn(c.left - 1, 8, "Tickets", false).Pixels().pixels)
        << "centre " << c.centre;
    EXPECT_NE(centred, Drawn(c.left + 1, 8, "Tickets", false).Pixels().pixels)
        << "centre " << c.centre;
  }
  // The T has next to no side bearing, so its ink begins at the left edge.
  const Ink ink = Ink_Of(Drawn(144, 8, "Tickets", true));
  EXPECT_GE(ink.left, 121);
  EXPECT_LE(ink.left, 122);
  EXPECT_LE(ink.right, 121 + 45);
}

TEST_F(Title_Text, text_has_the_drawing_colour_where_covered_and_its_top_at_y) {
  context.surface.Set_Colour({255, 230, 120});
  Draw_Text_Centered(context, 144, 30, "Tickets", true, false);
  bool full_colour = false;
  const auto& pixels = context.surface.Pixels().pixels;
  for (size_t i = 0; i < pixels.size(); i += 4) {
    full_colour |= pixels[i] == 255 && pixels[i + 1] == 230 && pixels[i + 2] == 120;
    // No channel exceeds the colour, so coverage only scales it down over black.
    EXPECT_LE(pixels[i + 1], 230);
    EXPECT_LE(pixels[i + 2], 120);
    EXPECT_EQ(pixels[i + 3], 255);
  }
  EXPECT_TRUE(full_colour);
  const Ink ink = Ink_Of(context.surface);
  EXPECT_GE(ink.top, 30);
  // The ink lies within the font's line height below the given top.
  EXPECT_LT(ink.bottom, 30 + font.Text_Height());
}

TEST_F(Title_Text, a_title_of_any_length_and_byte_content_stays_on_the_surface) {
  std::string every_byte;
  // Every byte but zero, repeated past 300000 bytes, so the title runs far past both edges of the
  // surface.
  for (int c = 1; c < 256; ++c) every_byte.push_back(static_cast<char>(c));
  std::string title;
  while (title.size() < 300000) title += every_byte;
  EXPECT_EQ(Draw_Text_Centered(context, 144, 8, title, true, false), 1);
  EXPECT_TRUE(Ink_Of(context.surface).Any());  // the middle of the title crosses the surface
  EXPECT_EQ(context.surface.Pixels().pixels.size(), size_t{288} * 87 * 4);
  // Drawn a billion pixels up and to the left, nothing lands on the surface.
  EXPECT_FALSE(Ink_Of(Drawn(-1e9, -1e9, title, false)).Any());
}

TEST(title_font, falls_back_to_the_built_in_font_when_the_file_is_missing_or_no_font) {
  Temp_Folder folder;
  // 4096 repeated bytes that the test expects FreeType to refuse as a face.
  Write_File(folder.Path() / "broken.ttf", std::string(4096, '\x5A'));
  for (const std::string& path :
       {folder / "missing.ttf", folder / "broken.ttf", folder.Path().string()}) {
    Title_Font font(path);
    EXPECT_TRUE(font.Is_Builtin()) << path;
    EXPECT_GT(font.Text_Width("Tickets"), 0) << path;
    No_Window no_window;
    Title_Context context{"", font, no_window};
    Draw_Text_Centered(context, 144, 8, "Tickets", true, false);
    EXPECT_TRUE(Ink_Of(context.surface).Any()) << path;
  }
}

}  // namespace
