// The demo picture folder: seven-segment digits on a brass plate.
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "companion/png_writer.h"
#include "companion/rgba_image.h"
#include "tools/demo_folder.h"

namespace {

struct Rgba {
  std::uint8_t red, green, blue, alpha;
};

constexpr Rgba Key{255, 102, 255, 255};  // cut out of the frame by Tockward
constexpr int Plate_Width = 288, Plate_Height = 87;
constexpr int Digit_Width = 16, Digit_Height = 28;

Rgba_Image Blank(int width, int height, Rgba fill) {
  Rgba_Image image{width, height, {}};
  image.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int i = 0; i < width * height; ++i)
    image.pixels.insert(image.pixels.end(), {fill.red, fill.green, fill.blue, fill.alpha});
  return image;
}

void Put(Rgba_Image& image, int x, int y, Rgba colour) {
  std::uint8_t* p =
      image.pixels.data() +
      (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  p[0] = colour.red, p[1] = colour.green, p[2] = colour.blue, p[3] = colour.alpha;
}

// Hard edges on purpose: a blended edge pixel would be neither key colour nor frame.
bool Inside_Rounded(int x, int y, int left, int top, int right, int bottom, int radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  const int cx = x < left + radius ? left + radius : (x > right - radius ? right - radius : x);
  const int cy = y < top + radius ? top + radius : (y > bottom - radius ? bottom - radius : y);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

template <class Colour_At>
void Fill_Rounded(Rgba_Image& image, int left, int top, int right, int bottom, int radius,
                  Colour_At colour_at) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (Inside_Rounded(x, y, left, top, right, bottom, radius)) Put(image, x, y, colour_at(y));
}

Rgba Shade(Rgba top, Rgba bottom, int y, int height) {
  const auto mix = [&](int a, int b) {
    return static_cast<std::uint8_t>(a + (b - a) * y / (height - 1));
  };
  return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue), 255};
}

// The face under the title: a plate in two tones with a title band and a digit panel.
Rgba_Image Plate(Rgba light, Rgba dark, Rgba rim, Rgba panel) {
  Rgba_Image image = Blank(Plate_Width, Plate_Height, Key);
  const int right = Plate_Width - 1, bottom = Plate_Height - 1;
  Fill_Rounded(image, 0, 0, right, bottom, 16, [&](int) { return rim; });
  Fill_Rounded(image, 2, 2, right - 2, bottom - 2, 14,
               [&](int y) { return Shade(light, dark, y, Plate_Height); });
  Fill_Rounded(image, 24, 6, right - 24, 30, 6, [&](int) { return panel; });
  Fill_Rounded(image, 12, 35, right - 12, 74, 6, [&](int) { return panel; });
  // Separators between the digit pairs: dots in the date, colons in the time.
  constexpr int Dots[][2] = {{57, 65}, {99, 65}, {187, 50}, {187, 60}, {229, 50}, {229, 60}};
  for (const auto& [x, y] : Dots)
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) Put(image, x + dx, y + dy, rim);
  return image;
}

// Segments a to g of a seven-segment digit as rectangles: x, y, width, height.
constexpr std::array<std::array<int, 4>, 7> Segments{{
    {2, 0, 12, 3},    // a, top
    {13, 2, 3, 12},   // b, upper right
    {13, 14, 3, 12},  // c, lower right
    {2, 25, 12, 3},   // d, bottom
    {0, 14, 3, 12},   // e, lower left
    {0, 2, 3, 12},    // f, upper left
    {2, 12, 12, 3},   // g, middle
}};
// Lit segments of 0 to 9, bit 0 = a.
constexpr std::array<unsigned, 10> Digit_Segments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                  0x6D, 0x7D, 0x07, 0x7F, 0x6F};

Rgba_Image Digit(int digit) {
  Rgba_Image image = Blank(Digit_Width, Digit_Height, {0, 0, 0, 0});
  for (size_t s = 0; s < Segments.size(); ++s) {
    const bool lit = (Digit_Segments[static_cast<size_t>(digit)] >> s) & 1u;
    const Rgba colour = lit ? Rgba{255, 190, 60, 255} : Rgba{255, 190, 60, 40};
    const auto& [x, y, width, height] = Segments[s];
    for (int row = y; row < y + height; ++row)
      for (int column = x; column < x + width; ++column) Put(image, column, row, colour);
  }
  return image;
}

}  // namespace

bool Write_Demo_Pictures(const std::string& style_folder, const std::string& name) {
  const std::string folder = style_folder + "/" + name + "/";
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
  bool ok = true;
  for (int d = 0; d <= 9; ++d) ok &= Save_Png(folder + std::to_string(d) + ".png", Digit(d));
  ok &= Save_Png(folder + "shape.png", Plate({214, 170, 84, 255}, {140, 98, 38, 255},
                                             {86, 56, 18, 255}, {40, 28, 14, 255}));
  ok &= Save_Png(folder + "spw_shape.png", Plate({170, 190, 210, 255}, {84, 102, 126, 255},
                                                 {38, 48, 64, 255}, {18, 24, 34, 255}));
  ok &= Save_Png(folder + "background.png", Blank(Plate_Width, Plate_Height, {40, 28, 14, 255}));
  return ok;
}
