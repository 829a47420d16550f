#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/picture_limit.h"

// What a picture file must be before the toolkit's PNG loader sees it.

/// True for the bytes of a PNG whose decoding takes memory in proportion to the
/// picture: the signature, a header chunk first that declares at least one and at most
/// MOST_PICTURE_PIXELS pixels, and chunks that each lie whole within the bytes, up to
/// the closing IEND. Decided from the chunk list alone; nothing is decompressed. A
/// chunk that claims more bytes than the file holds would have the loader take memory
/// for all it claims.
bool Is_Guarded_Png(std::string_view bytes);

/// The bytes of a picture file that the guard lets through; nothing for a missing or
/// unreadable file, a folder, or a file it refuses.
std::optional<std::string> Read_Guarded_Png(const std::string& path);
