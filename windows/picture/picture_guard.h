#pragma once

#include <optional>
#include <string>

#include "items/png_guard.h"

/// The bytes of a picture file that the PNG guard lets through; nothing for a missing
/// or unreadable file, a folder, or a file it refuses.
std::optional<std::string> Read_Guarded_Png(const std::string& path);
