#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A palette PNG whose palette holds fewer entries than its pixels' bit depth can
/// index, with each such palette padded by opaque black to all it can index; nothing
/// when the bytes need no padding (no palette picture, a full palette) or hold a
/// transparency chunk longer than the palette before it, which the image library
/// refuses and would accept once padded. The image library reads the colour of an
/// index past the palette from a table it never filled; padded, it reads black, as
/// Tockward shows it. The bytes must be a PNG that Is_Guarded_Png lets through.
std::optional<std::string> With_Whole_Palette(std::string_view png);
