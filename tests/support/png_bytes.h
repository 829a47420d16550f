#pragma once

// PNG files made byte by byte, whole or with the faults a test needs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/png_chunks.h"

namespace testing_support {

using ::Png_Chunk;
using ::PNG_SIGNATURE;

/// The header chunk of a grey picture (no alpha) of `bits` bits a pixel.
std::string Grey_Header_Chunk(std::uint32_t width, std::uint32_t height, int bits);

/// A complete grey PNG whose pixels are all black: a picture of any size in a small file.
std::string Black_Grey_Png(std::uint32_t width, std::uint32_t height, int bits = 8);

/// A chunk's length field claiming `length` bytes and its type, with `present` bytes behind.
std::string Lying_Chunk(std::uint32_t length, std::string_view type, std::size_t present);

/// 79 bytes: a 288 x 87 grey header, then an image data chunk claiming a gigabyte.
std::string Png_With_Image_Data_Claiming_A_Gigabyte();

/// 74 bytes: a whole 1 x 1 grey picture in a first image data chunk, then a second one
/// claiming 2^30 - 1 bytes.
std::string Png_With_A_Second_Image_Data_Claiming_A_Gigabyte();

struct Palette_Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bits = 8;                       ///< 1, 2, 4 or 8
  std::vector<std::uint8_t> palette;  ///< red, green, blue of each entry
  std::vector<std::uint8_t> alphas;   ///< a transparency chunk's entries; none when empty
  std::vector<std::uint8_t> indices;  ///< one a pixel, row by row
};

/// A complete palette PNG (colour type 3) of the picture.
std::string Palette_Png(const Palette_Picture& picture);

}  // namespace testing_support
