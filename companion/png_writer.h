#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "companion/rgba_image.h"

/// Saves 8-bit RGBA as a PNG: colour type 6, not interlaced, zlib level 5. The PNG
/// is written under a temporary name in the same folder and renamed into place, so
/// a reader finds either the earlier file or the whole new one. False, with nothing
/// left behind, when it cannot be written (for one, when the folder is missing).
bool Save_Png(const std::string& path, const Rgba_Image& image);

/// A temporary that Save_Png makes: the name it is saved under and the process
/// that writes it.
struct Png_Temporary {
  std::string target;
  pid_t writer = 0;
};

/// The temporary that a process writes before it renames it to path.
std::string Png_Temporary_Path(const std::string& path, pid_t writer);
/// What a file name says as a Save_Png temporary; nothing for any other name.
std::optional<Png_Temporary> Png_Temporary_Of(std::string_view name);
