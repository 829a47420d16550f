#pragma once

#include <string>

#include "companion/rgba_image.h"

/// Saves 8-bit RGBA as a PNG: colour type 6, not interlaced, zlib level 5, through
/// the file store's replace: a reader finds either the earlier file or the whole new
/// one. False, with the earlier file as it was and nothing left behind, when it
/// cannot be written (for one, when the folder is missing or the image is read-only).
bool Save_Png(const std::string& path, const Rgba_Image& image);
