#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "companion/rgba_image.h"

struct Picture_Size {
  int width = 0;
  int height = 0;
};

/// The size a picture's header claims, read without decoding the picture; nothing
/// when the image library knows no such format, cannot read the header, or would
/// read the file unsafely.
std::optional<Picture_Size> Claimed_Size(std::string_view bytes);

/// Loads a picture in any format the image library reads (PNG, JPEG, BMP, GIF, TGA,
/// …) as 8-bit RGBA; nothing when it cannot be read, is corrupt, is a PNG that
/// Tockward's guard refuses, or is larger than a screen (more than 16384 pixels a side
/// or 7680 x 4320 in all). A palette index past the palette reads opaque black.
std::optional<Rgba_Image> Load_Image(const std::string& path);
