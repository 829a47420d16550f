#pragma once

#include <array>
#include <cstdint>

/// Both fonts cover the printable ASCII characters, space (32) to tilde (126):
/// glyph k belongs to the character with code FirstLEDFontCharacter + k.
inline constexpr char32_t FirstLEDFontCharacter = 32;
inline constexpr int LEDFontCharacterCount = 95;
static_assert(LEDFontCharacterCount == U'~' - U' ' + 1);
inline constexpr int GlyphRows = 7;

/// One untrimmed glyph: GlyphRows rows of Columns cells of 0 or 1, row by row from the top.
template <int Columns>
using GlyphCells = std::array<std::int8_t, Columns * GlyphRows>;

inline constexpr int SmallGlyphColumns = 5;
inline constexpr int WideGlyphColumns = 7;

extern const GlyphCells<SmallGlyphColumns> SmallGlyphTable[LEDFontCharacterCount];
extern const GlyphCells<WideGlyphColumns> WideGlyphTable[LEDFontCharacterCount];
