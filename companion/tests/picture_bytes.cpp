/*
 * Builds picture files byte by byte for the loading tests: binary PPM and PGM with a maximum of
 * 255, and uncompressed TGA, each filled with one pixel repeated. Uncompressed_Pictures records
 * each file's header length and channel count, so Cut_Short can end the file partway into its
 * pixel data.
 */
#include "companion/tests/picture_bytes.h"

namespace {

constexpr std::size_t Tga_Header_Bytes = 18;

std::string Pnm_Header(const std::string& type, int width, int height) {
  return type + " " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
}

std::string Repeated(const std::string& pixel, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += pixel;
  return bytes;
}

// An uncompressed TGA, bottom row first, of one pixel in the file's order: blue, green,
// red and, with four bytes, alpha.
std::string Tga_Of(int width, int height, const std::string& pixel) {
  std::string bytes(Tga_Header_Bytes, '\0');
  // Type 2 is uncompressed true colour; width and height follow as little-endian 16-bit values at
  // bytes 12 and 14.
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width), bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height), bytes[15] = static_cast<char>(height >> 8);
  // 24 bits a pixel for three bytes, 32 for four.
  bytes[16] = static_cast<char>(pixel.size() * 8);
  if (pixel.size() == 4) bytes[17] = 8;  // bits of alpha
  return bytes + Repeated(pixel, width * height);
}

}  // namespace

std::string Tga(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Tga_Of(width, height,
                {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)});
}

std::vector<Picture_File> Uncompressed_Pictures(int width, int height, std::uint8_t red,
                                                std::uint8_t green, std::uint8_t blue) {
  const std::string ppm = Pnm_Header("P6", width, height);
  const std::string pgm = Pnm_Header("P5", width, height);
  // The PGM holds only the red byte, so each of its pixels loads as (red, red, red).
  return {
      {"short.ppm",
       ppm + Repeated({static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue)},
                      width * height),
       ppm.size(), 3},
      {"short.pgm", pgm + Repeated({static_cast<char>(red)}, width * height), pgm.size(), 1},
      {"short.tga", Tga(width, height, red, green, blue), Tga_Header_Bytes, 3},
      {"short-alpha.tga",
       Tga_Of(width, height,
              {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red), '\xFF'}),
       Tga_Header_Bytes, 4},
  };
}

std::string Cut_Short(const Picture_File& picture, int width, int rows) {
  const std::size_t row_bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(picture.channels);
  // Whole rows plus half of the next, so the cut falls inside a row: at width 288 with 3 channels
  // and 30 rows, 25920 + 432 pixel bytes follow the header.
  return picture.bytes.substr(
      0, picture.header_bytes + row_bytes * static_cast<std::size_t>(rows) + row_bytes / 2);
}
