#pragma once

#include <optional>
#include <string>

#include "companion/rgba_image.h"

/// A PNG as libpng reads it back, with the header fields the title images fix.
struct Decoded_Png {
  int bit_depth = 0;
  int colour_type = 0;
  int interlace = 0;
  Rgba_Image image;  ///< the pixels expanded to 8-bit RGBA
};

std::optional<Decoded_Png> Decode_Png(const std::string& path);

/// The pixel at (x, y) as 0xRRGGBBAA.
unsigned Pixel_At(const Rgba_Image& image, int x, int y);
