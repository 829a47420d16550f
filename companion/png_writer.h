#pragma once

#include <string>

#include "companion/rgba_image.h"

/// Saves 8-bit RGBA as a PNG: colour type 6, not interlaced, zlib level 5. The PNG
/// is written under a temporary name in the same folder and renamed into place, so
/// a reader finds either the earlier file or the whole new one. False, with nothing
/// left behind, when it cannot be written (for one, when the folder is missing).
bool Save_Png(const std::string& path, const Rgba_Image& image);
