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
  EXPECT_EQ(LEDFieldPixels(3, 1, 110), 441);
  EXPECT_EQ(LEDFieldPixels(3, 1, 9), 37);
  EXPECT_EQ(LEDFieldPixels(-1, 0, 9), -1);
  EXPECT_EQ(LEDFieldPixels(3, -1, 9), -1);
  EXPECT_EQ(LEDFieldPixels(297, 0, 110), 32670);
  EXPECT_EQ(LEDFieldPixels(298, 0, 110), -1);
  EXPECT_EQ(LEDFieldPixels(2000000000, 0, 110), -1);

  LedFieldRaster raster;
  raster.SetImages(SolidTile(Lit), SolidTile(Unlit), Tile, Tile);
  MatrixObject field(nullptr, 110, 9);
  field.SetCell(2, 1, 1);
  raster.Compose(field, 1, false, false, Background);
  EXPECT_EQ(raster.GetWidth(), 441);
  EXPECT_EQ(raster.GetHeight(), 37);
  EXPECT_EQ(raster.GetPixel(8, 5), Background);
  EXPECT_EQ(raster.GetPixel(9, 4), Background);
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
  const Case cases[] = {
      {false, true, {Lit, Lit, Unlit, Unlit, Unlit}},
      {false, false, {Lit, Lit, Background, Background, Background}},
      {true, true, {Unlit, Unlit, Lit, Lit, Lit}},
      {true, false, {Background, Background, Lit, Lit, Lit}},
  };
  LedFieldRaster raster;
  raster.SetImages(SolidTile(Lit), SolidTile(Unlit), Tile, Tile);
  for (const Case& c : cases) {
    raster.Compose(field, 0, c.inverted, c.showInactive, Background);
    EXPECT_EQ(Shown(raster, 5), c.expected)
        << "inverted " << c.inverted << ", inactive " << c.showInactive;
  }
}

TEST(led_field_raster, without_images_there_is_nothing_to_show) {
  LedFieldRaster raster;
  raster.Compose(MatrixObject(nullptr, 3, 3), 0, false, true, Background);
  EXPECT_EQ(raster.GetWidth(), 0);
  EXPECT_EQ(raster.GetHeight(), 0);
}

TEST(led_field_raster, composes_again_only_when_what_it_shows_changes) {
  LedFieldRaster raster;
  raster.SetImages(SolidTile(Lit), SolidTile(Unlit), Tile, Tile);
  MatrixObject field(nullptr, 3, 2);
  EXPECT_TRUE(raster.Compose(field, 0, false, true, Background));
  EXPECT_FALSE(raster.Compose(field, 0, false, true, Background));

  field.SetCell(2, 1, 1);
  EXPECT_TRUE(raster.Compose(field, 0, false, true, Background));
  EXPECT_EQ(raster.GetPixel(2 * Tile + 1, Tile + 1), Lit);
  EXPECT_TRUE(raster.Compose(field, 0, true, true, Background));
  EXPECT_TRUE(raster.Compose(field, 0, true, false, Background));
  EXPECT_TRUE(raster.Compose(field, 0, true, false, Rgb{1, 2, 3}));
  EXPECT_TRUE(raster.Compose(field, 1, true, false, Rgb{1, 2, 3}));
  EXPECT_FALSE(raster.Compose(field, 1, true, false, Rgb{1, 2, 3}));

  raster.SetImages(SolidTile(Unlit), SolidTile(Lit), Tile, Tile);
  EXPECT_TRUE(raster.Compose(field, 1, true, false, Rgb{1, 2, 3}));
  EXPECT_TRUE(raster.Compose(MatrixObject(nullptr, 2, 3), 1, true, false, Rgb{1, 2, 3}));
}
