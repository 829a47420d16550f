#pragma once

// Picture files written byte by byte, in formats whose pixel data lies uncompressed
// after a header, so that a test can cut them short.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// An uncompressed 24-bit TGA of one colour, bottom row first.
std::string Tga(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

struct Picture_File {
  std::string name;
  std::string bytes;
  std::size_t header_bytes = 0;  ///< where the pixel data begins
  int channels = 0;
};

/// A binary PPM ("short.ppm"), a binary PGM ("short.pgm", of the red), a 24-bit TGA
/// ("short.tga") and a 32-bit one, opaque ("short-alpha.tga"), whole, of this size and
/// one colour.
std::vector<Picture_File> Uncompressed_Pictures(int width, int height, std::uint8_t red,
                                                std::uint8_t green, std::uint8_t blue);

/// The file up to `rows` whole rows of its pixel data and half of the next row.
std::string Cut_Short(const Picture_File& picture, int width, int rows);
