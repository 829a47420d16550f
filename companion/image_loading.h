#pragma once

#include <optional>
#include <string>

#include "companion/rgba_image.h"

/// Loads a picture in any format the image library reads (PNG, JPEG, BMP, GIF, TGA,
/// …) as 8-bit RGBA; nothing when it cannot be read, is corrupt, or is larger than
/// a screen (more than 16384 pixels a side or 7680 x 4320 in all).
std::optional<Rgba_Image> Load_Image(const std::string& path);
