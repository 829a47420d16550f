#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companion/surface.h"

/// A TrueType font at the title size, anti-aliased. Each byte of a text is one
/// character, its code the byte's value; a character without a glyph adds nothing.
class Title_Font {
 public:
  static constexpr int Pixel_Size = 15;

  /// The font file; the built-in font when the file cannot be loaded.
  explicit Title_Font(const std::string& path);
  ~Title_Font();
  Title_Font(const Title_Font&) = delete;
  Title_Font& operator=(const Title_Font&) = delete;

  bool Is_Builtin() const { return m_builtin; }

  /// The sum of the glyphs' advances, in whole pixels.
  std::int64_t Text_Width(std::string_view text);
  /// The line height, ascender to descender, in whole pixels.
  int Text_Height() const;

  /// Draws the text in the surface's drawing colour, its top-left corner at (left, top).
  void Draw(Surface& surface, std::int64_t left, std::int64_t top, std::string_view text);

 private:
  struct Glyph {
    bool loaded = false;
    int advance = 0;
    int left = 0;  ///< from the pen to the bitmap's left column
    int top = 0;   ///< from the baseline up to the bitmap's top row
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
  };
  struct FreeType;

  bool Open(const unsigned char* bytes, size_t size);
  const Glyph& Glyph_Of(unsigned char character);

  std::string m_file_bytes;  ///< the face reads from these while it lives
  std::unique_ptr<FreeType> m_freetype;
  bool m_builtin = false;
  std::array<Glyph, 256> m_glyphs;
};
