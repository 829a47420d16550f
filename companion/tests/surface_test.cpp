/*
 * Checks Surface, the fixed 288 by 87 RGBA canvas. It starts and clears to opaque black.
 * Draw_Image blends a picture from the top left by its alpha, tints it by the colour given to
 * Set_Colour and crops pictures that are too large. Draw_Coverage paints a coverage mask in the
 * drawing colour and clips it to the surface at any offset.
 */
#include "companion/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

Rgba_Image Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                 std::uint8_t a) {
  Rgba_Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, a});
  return image;
}

// The fields are ints so that a failing comparison prints numbers rather than characters.
struct Pixel {
  int red, green, blue, alpha;
  bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.red << ", " << p.green << ", " << p.blue << ", " << p.alpha << ")";
}

Pixel At(const Surface& surface, int x, int y) {
  // Rows are Surface::Width pixels of four bytes, so (x, y) starts at byte (y * Width + x) * 4.
  const std::uint8_t* p = surface.Pixels().pixels.data() + (y * Surface::Width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(surface, starts_and_clears_to_opaque_black) {
  Surface surface;
  EXPECT_EQ(surface.Pixels().width, 288);
  EXPECT_EQ(surface.Pixels().height, 87);
  surface.Draw_Image(Solid(288, 87, 200, 100, 50, 255));
  surface.Clear();
  for (const int x : {0, 143, 287})
    for (const int y : {0, 86}) EXPECT_EQ(At(surface, x, y), (Pixel{0, 0, 0, 255}));
}

TEST(surface, blends_images_by_their_alpha_and_multiplies_by_the_drawing_colour) {
  struct Case {
    Colour colour;
    std::uint8_t alpha;
    Pixel expected;  // over the opaque black of a cleared surface
  } cases[] = {
      {{255, 255, 255}, 255, {200, 100, 50, 255}},  // white draws untinted
      {{255, 255, 255}, 0, {0, 0, 0, 255}},         // fully transparent leaves black
      {{255, 255, 255}, 128, {100, 50, 25, 255}},   // half weight, the surface stays opaque
      {{128, 0, 255}, 255, {100, 0, 50, 255}},      // each channel scaled by the colour
  };
  // Worked numbers: alpha 128 turns 200 into 200 * 128 / 255, about 100.4, shown as 100 over
  // black. Colour red 128 turns 200 into 100 in the same way, while blue 255 leaves 50 as it is.
  for (const Case& c : cases) {
    Surface surface;
    surface.Set_Colour(c.colour);
    surface.Draw_Image(Solid(10, 10, 200, 100, 50, c.alpha));
    EXPECT_EQ(At(surface, 5, 5), c.expected) << "alpha " << int{c.alpha};
  }
}

TEST(surface, crops_a_larger_picture_and_leaves_black_beside_a_smaller_one) {
  Surface large;
  large.Draw_Image(Solid(400, 100, 9, 9, 9, 255));
  // The last pixel, (287, 86), is covered by the 400 by 100 picture.
  EXPECT_EQ(At(large, 287, 86), (Pixel{9, 9, 9, 255}));

  Surface small;
  small.Draw_Image(Solid(100, 40, 9, 9, 9, 255));
  EXPECT_EQ(At(small, 99, 39), (Pixel{9, 9, 9, 255}));
  // The small picture fills columns 0 to 99 and rows 0 to 39; the next column and row stay black.
  EXPECT_EQ(At(small, 100, 39), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(At(small, 99, 40), (Pixel{0, 0, 0, 255}));
}

TEST(surface, draws_coverage_in_the_drawing_colour_and_clips_it_anywhere) {
  const std::uint8_t mask[4] = {255, 0, 128, 255};  // 2 x 2
  Surface surface;
  surface.Set_Colour({10, 200, 250});
  surface.Draw_Coverage(mask, 2, 2, 0, 0);
  EXPECT_EQ(At(surface, 0, 0), (Pixel{10, 200, 250, 255}));
  EXPECT_EQ(At(surface, 1, 0), (Pixel{0, 0, 0, 255}));
  // Coverage 128 gives about half the colour: 10, 200, 250 become 5, 100, 125.
  EXPECT_EQ(At(surface, 0, 1), (Pixel{5, 100, 125, 255}));

  // Far beyond any edge nothing is drawn, and nothing outside the surface is touched.
  constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max() / 4;
  // A quarter of the int64 range puts the mask far outside the surface, while adding the mask's
  // size to it still fits.
  for (const auto& [x, y] :
       {std::pair<std::int64_t, std::int64_t>{-far, 0}, {far, 0}, {0, far}, {0, -far}}) {
    Surface clipped;
    clipped.Set_Colour({10, 200, 250});
    clipped.Draw_Coverage(mask, 2, 2, x, y);
    EXPECT_EQ(clipped.Pixels().pixels, Surface().Pixels().pixels) << x << ", " << y;
  }
  // Across an edge only the part inside is drawn.
  Surface corner;
  corner.Set_Colour({10, 200, 250});
  // At (287, 86) only the mask's top-left value, 255, lands inside the surface.
  corner.Draw_Coverage(mask, 2, 2, 287, 86);
  EXPECT_EQ(At(corner, 287, 86), (Pixel{10, 200, 250, 255}));
  // At (-1, -1) only the mask's bottom-right value, 255, lands on (0, 0).
  corner.Draw_Coverage(mask, 2, 2, -1, -1);
  EXPECT_EQ(At(corner, 0, 0), (Pixel{10, 200, 250, 255}));
}

}  // namespace
