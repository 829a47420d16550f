/*
 * Loads a scalable font with FreeType, from a file or else from built-in bytes, at Pixel_Size. It
 * then measures and draws byte strings, one Latin-1 character per byte. Glyph_Of renders each
 * byte's glyph once into a cached 8-bit coverage mask, with its advance and offsets. Text_Width
 * sums those advances, and Draw hands each mask to Surface::Draw_Coverage along a baseline. If no
 * font could be opened, Text_Height is zero and Draw does nothing.
 */
#include "companion/title_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "companion/builtin_font.h"
#include "platform/readable_file.h"

// Owns the FreeType handles; the face is freed before the library it belongs to.
struct Title_Font::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeType() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

Title_Font::Title_Font(const std::string& path) {
  // Read through the platform's file rule, so a FIFO or folder in its place cannot hang us.
  if (platform::Read_Readable_File(path, m_file_bytes) &&
      Open(reinterpret_cast<const unsigned char*>(m_file_bytes.data()), m_file_bytes.size()))
    return;
  // FreeType reads a memory face in place, so the file bytes are kept while the face is open and
  // dropped when opening fails.
  m_file_bytes.clear();
  const auto builtin = Builtin_Font_Bytes();
  // If the built-in bytes fail too, m_freetype stays empty.
  m_builtin = Open(builtin.data(), builtin.size());
}

Title_Font::~Title_Font() = default;

bool Title_Font::Open(const unsigned char* bytes, size_t size) {
  // The handles are built aside and moved in only on success, so a failed attempt frees whatever
  // it created.
  auto freetype = std::make_unique<FreeType>();
  if (FT_Init_FreeType(&freetype->library) != 0 ||
      FT_New_Memory_Face(freetype->library, bytes, static_cast<FT_Long>(size), 0,
                         &freetype->face) != 0 ||
      !FT_IS_SCALABLE(freetype->face) || FT_Set_Pixel_Sizes(freetype->face, 0, Pixel_Size) != 0)
    return false;
  FT_Select_Charmap(freetype->face, FT_ENCODING_UNICODE);
  m_freetype = std::move(freetype);
  return true;
}

const Title_Font::Glyph& Title_Font::Glyph_Of(unsigned char character) {
  Glyph& glyph = m_glyphs[character];
  if (glyph.loaded || !m_freetype) return glyph;
  // Marked before loading, so a byte with no glyph, or whose load fails, is not tried again.
  glyph.loaded = true;
  // A byte's code is its Latin-1 character, which is the Unicode code point.
  FT_Face face = m_freetype->face;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (index == 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
    return glyph;
  const FT_GlyphSlot slot = face->glyph;
  // The advance is 26.6 fixed point, and adding 32 before the shift rounds to the nearest pixel:
  // 410 (6.41 px) gives 6 and 416 (6.5 px) gives 7.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  const FT_Bitmap& bitmap = slot->bitmap;
  // Only 8-bit grey bitmaps are copied; any other glyph keeps its advance but draws nothing.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows));
  // Coverage 0 to num_grays - 1, scaled to 0 to 255.
  const unsigned full = bitmap.num_grays > 1 ? bitmap.num_grays - 1u : 255u;
  for (int row = 0; row < glyph.rows; ++row) {
    // FreeType's pitch may be negative, so the row offset is computed as a signed ptrdiff_t.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < glyph.width; ++column)
      glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(glyph.width) +
                     static_cast<size_t>(column)] =
          static_cast<std::uint8_t>(source[column] * 255u / full);
  }
  return glyph;
}

std::int64_t Title_Font::Text_Width(std::string_view text) {
  std::int64_t width = 0;
  for (const char c : text) width += Glyph_Of(static_cast<unsigned char>(c)).advance;
  return width;
}

int Title_Font::Text_Height() const {
  if (!m_freetype) return 0;
  const FT_Size_Metrics& metrics = m_freetype->face->size->metrics;
  // The ascender minus the negative descender, shifted out of 26.6, gives the line height in
  // pixels.
  return static_cast<int>((metrics.ascender - metrics.descender) >> 6);
}

void Title_Font::Draw(Surface& surface, std::int64_t left, std::int64_t top,
                      std::string_view text) {
  if (!m_freetype) return;
  // bitmap_top counts upward from the baseline, so each mask's top row goes at baseline -
  // glyph.top.
  const std::int64_t baseline = top + (m_freetype->face->size->metrics.ascender >> 6);
  // The pen is 64-bit so that the advances of a long string cannot overflow it.
  std::int64_t pen = left;
  for (const char c : text) {
    const Glyph& glyph = Glyph_Of(static_cast<unsigned char>(c));
    if (!glyph.coverage.empty())
      surface.Draw_Coverage(glyph.coverage.data(), glyph.width, glyph.rows, pen + glyph.left,
                            baseline - glyph.top);
    pen += glyph.advance;
  }
}
