// Writes the program's Icon.ico: a 32 x 32 clock face, 32-bit BGRA with an AND mask.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/little_endian.h"

namespace {

constexpr int Size = 32;

struct Pixel {
  uint8_t b, g, r, a;
};

// Offsets are taken from pixel centres (+0.5), so the 32 x 32 grid is symmetric about the middle.
Pixel Clock_Face(int x, int y) {
  const double cx = x + 0.5 - Size / 2.0, cy = y + 0.5 - Size / 2.0;
  const double radius = std::hypot(cx, cy);
  // Pixels beyond radius 15 are fully transparent; the ring between 13 and 15 is the rim, and
  // since the bytes are blue, green, red, the value 160 sits in the red channel.
  if (radius > 15.0) return {0, 0, 0, 0};
  if (radius > 13.0) return {40, 40, 160, 255};  // red rim
  // Hands at ten past ten: minute hand up-right, hour hand up-left.
  const auto near_hand = [&](double dx, double dy, double length) {
    // t is the distance along the hand's unit direction, and the cross product below is the
    // distance across it, so a hand is a 2.4-pixel-wide strip from the centre out to its length.
    const double t = (cx * dx + cy * dy);
    if (t < 0 || t > length) return false;
    return std::fabs(cx * dy - cy * dx) < 1.2;
  };
  // With y growing downward, (0.5, -0.866) points 30 degrees right of up and (-0.866, -0.5) points
  // 30 degrees above left; the centre dot has radius 1.5.
  if (near_hand(0.5, -0.866, 11.0) || near_hand(-0.866, -0.5, 7.0) || radius < 1.5)
    return {20, 20, 20, 255};
  return {245, 245, 245, 255};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_icon <Icon.ico>\n", stderr);
    return 2;
  }
  std::vector<uint8_t> image;
  Put32(image, 40);  // BITMAPINFOHEADER
  Put32(image, Size);
  // The height in an icon's header counts the colour rows and the mask rows together, hence 64.
  Put32(image, Size * 2);  // colour rows + mask rows
  Put16(image, 1);
  Put16(image, 32);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  std::vector<uint8_t> mask;
  for (int row = Size - 1; row >= 0; --row) {  // bottom-up
    uint32_t bits = 0;
    for (int x = 0; x < Size; ++x) {
      const Pixel p = Clock_Face(x, row);
      image.insert(image.end(), {p.b, p.g, p.r, p.a});
      // A set mask bit marks a transparent pixel; bit 31 is the leftmost column, and the shifts
      // below write the row's four bytes most significant first.
      if (p.a == 0) bits |= 1u << (31 - x);
    }
    for (int shift = 24; shift >= 0; shift -= 8)
      mask.push_back(static_cast<uint8_t>(bits >> shift));
  }
  image.insert(image.end(), mask.begin(), mask.end());

  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);  // icon
  Put16(file, 1);  // one image
  file.insert(file.end(), {static_cast<uint8_t>(Size), static_cast<uint8_t>(Size), 0, 0});
  Put16(file, 1);
  Put16(file, 32);
  Put32(file, static_cast<uint32_t>(image.size()));
  // The image starts after the 6-byte directory header and the single 16-byte entry, at byte 22.
  Put32(file, 6 + 16);
  file.insert(file.end(), image.begin(), image.end());

  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return (std::fclose(out) == 0 && ok) ? 0 : 1;
}
