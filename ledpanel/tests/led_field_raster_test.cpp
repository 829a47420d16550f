/*
 * Checks how LedFieldRaster turns a cell matrix into RGB pixels by tiling an image for lit LEDs
 * and one for unlit LEDs. Each cell takes a 4 by 4 tile, offset by the look's padding. The look
 * decides whether unlit cells show their image or the background, and whether inversion swaps the
 * two. Blocks composed on their own must match the same region of the whole picture byte for byte.
 */
#include "ledpanel/led_field_raster.h"

#include <gtest/gtest.h>

#include <vector>

#include "ledpanel/tests/matrix_builders.h"

namespace {

constexpr Rgb Background{0, 0, 0};
constexpr Rgb Lit{200, 10, 10};
constexpr Rgb Unlit{50, 0, 0};
constexpr int Tile = 4;  // a LED of 3 pixels and a padding of 1

std::vector<std::uint8_t> SolidTile(Rgb colour) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < Tile * Tile; ++i)
    pixels.insert(pixels.end(), {colour.red, colour.green, colour.blue});
  return pixels;
}

/// A tile whose every pixel differs from its neighbours, so that a misplaced one shows.
std::vector<std::uint8_t> PatternedTile(Rgb base) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < Tile; ++y)
    for (int x = 0; x < Tile; ++x)
      pixels.insert(pixels.end(), {base.red, static_cast<std::uint8_t>(base.green + 16 * x),
                                   static_cast<std::uint8_t>(base.blue + y)});
  return pixels;
}

/// What each cell of a one-row field shows, read at the cell's LED.
std::vector<Rgb> Shown(const LedFieldRaster& raster, int cells) {
  std::vector<Rgb> shown;
  for (int column = 0; column < cells; ++column)
    shown.push_back(raster.GetPixel(1 + Tile * column, 1));
  return shown;
}

}  // namespace

TEST(led_field_raster, geometry_follows_padding_and_point_size) {
  EXPECT_EQ(LEDFieldPixels(3, 0, 110), 330);
  // With padding 1 each cell takes 3 + 1 pixels and one padding column closes the edge: 110 × 4 +
  // 1 = 441 and 9 × 4 + 1 = 37.
  EXPECT_EQ(LEDFieldPixels(3, 1, 110), 441);
  EXPECT_EQ(LEDFieldPixels(3, 1, 9), 37);
  EXPECT_EQ(LEDFieldPixels(-1, 0, 9), -1);
  EXPECT_EQ(LEDFieldPixels(3, -1, 9), -1);
  EXPECT_EQ(LEDFieldPixels(297, 0, 110), 32670);
  // 297 × 110 = 32670 is accepted, while 298 × 110 = 32780 and negative inputs return -1.
  EXPECT_EQ(LEDFieldPixels(298, 0, 110), -1);
  EXPECT_EQ(LEDFieldPixels(2000000000, 0, 110), -1);

  LedFieldRaster raster;
  raster.SetImages(SolidTile(Lit), SolidTile(Unlit), Tile, Tile);
  MatrixObject field(nullptr, 110, 9);
  field.SetCell(2, 1, 1);
  raster.Compose(field, {1, false, false, Background});
  EXPECT_EQ(raster.GetWidth(), 441);
  EXPECT_EQ(raster.GetHeight(), 37);
  EXPECT_EQ(raster.GetPixel(8, 5), Background);
  EXPECT_EQ(raster.GetPixel(9, 4), Background);
  // Cell (2, 1) starts at 1 + 2 × 4 = 9 and 1 + 1 × 4 = 5 and ends at (12, 8); its neighbours are
  // unlit and show the background.
  EXPECT_EQ(raster.GetPixel(9, 5), Lit);
  EXPECT_EQ(raster.GetPixel(12, 8), Lit);
}

TEST(led_field_raster, chooses_images_by_cell_inversion_and_inactive_display) {
  const auto field = ledpanel_testing::FromRows({{1, 7, 0, 8, -1}});
  struct Case {
    bool inverted;
    bool showInactive;
    std::vector<Rgb> expected;
  };
  // Cells 1 and 7 show lit while 0, 8 and -1 show unlit; inversion swaps the two, and turning off
  // inactive display replaces the unlit image with the background.
  const Case cases[] = {
      {false, true, {Lit, Lit, Unlit, Unlit, Unlit}},
      {false, false, {Lit, Lit, Background, Background, Background}},
      {true, true, {Unlit, Unlit, Lit, Lit, Lit}},
      {true, false, {Background, Background, Lit, Lit, Lit}},
  };
  LedFieldRaster raster;
  raster.SetImages(SolidTile(Lit), SolidTile(Unlit), Tile, Tile);
  for (const Case& c : cases) {
    raster.Compose(field, {0, c.inverted, c.showInactive, Background});
    EXPECT_EQ(Shown(raster, 5), c.expected)
        << "inverted " << c.inverted << ", inactive " << c.showInactive;
  }
}

TEST(led_field_raster, without_images_there_is_nothing_to_show) {
  LedFieldRaster raster;
  raster.Compose(MatrixObject(nullptr, 3, 3), {0, false, true, Background});
  EXPECT_EQ(raster.GetWidth(), 0);
  EXPECT_EQ(raster.GetHeight(), 0);
}

TEST(led_field_raster, a_block_is_its_cells_of_the_whole_picture) {
  LedFieldRaster raster;
  raster.SetImages(PatternedTile(Lit), PatternedTile(Unlit), Tile, Tile);
  const auto field = ledpanel_testing::FromRows({{1, 0, 0, 1}, {0, 1, 8, 1}, {1, 1, 0, 0}});
  for (const LedLook look :
       {LedLook{1, false, true, Background}, LedLook{2, true, false, Rgb{9, 8, 7}}}) {
    raster.Compose(field, look);
    for (const CellBlock block :
         {CellBlock{1, 0, 2, 3}, CellBlock{0, 2, 4, 1}, CellBlock{3, 1, 1, 1}}) {
      SCOPED_TRACE(testing::Message() << "block at " << block.column << ", " << block.row);
      std::vector<std::uint8_t> pixels;
      raster.ComposeBlock(field, block, look, pixels);
      ASSERT_EQ(pixels.size(),
                static_cast<std::size_t>(block.columns * Tile * block.rows * Tile * 3));
      for (int y = 0; y < block.rows * Tile; ++y)
        for (int x = 0; x < block.columns * Tile; ++x) {
          // Block pixels are packed row by row, three bytes each, with a row width of
          // block.columns × 4; each one must equal the whole picture's pixel offset by the padding
          // and the block's origin.
          const std::size_t at = static_cast<std::size_t>((y * block.columns * Tile + x) * 3);
          const Rgb shown = raster.GetPixel(look.padding + block.column * Tile + x,
                                            look.padding + block.row * Tile + y);
          ASSERT_EQ((Rgb{pixels[at], pixels[at + 1], pixels[at + 2]}), shown) << x << ", " << y;
        }
    }
  }
}
