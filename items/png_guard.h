#pragma once

#include <string_view>

#include "items/picture_limit.h"

// What a PNG's bytes must be before either program's image loader sees them.

/// True for the bytes of a PNG whose decoding takes memory in proportion to the
/// picture: the signature, a header chunk first that declares at least one and at most
/// MOST_PICTURE_PIXELS pixels, and chunks that each lie whole within the bytes, up to
/// the closing IEND. Decided from the chunk list alone; nothing is decompressed. A
/// chunk that claims more bytes than the file holds would have a loader take memory
/// for all it claims.
bool Is_Guarded_Png(std::string_view bytes);

/// True when the bytes begin with the PNG signature, as every loader tells a PNG.
bool Has_Png_Signature(std::string_view bytes);
