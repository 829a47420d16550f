#pragma once

#include <wx/string.h>

#include <memory>
#include <unordered_map>

#include "ledpanel/advanced_matrix_object.h"

enum FontType { FontTypeSmall = 0, FontTypeWide = 1 };

/// Line alignment codes of TextToMatrix; any other value aligns left.
enum LineAlignment { LineAlignLeft = 0, LineAlignCentre = 256, LineAlignRight = 512 };

/// One of the two built-in dot fonts, 5 x 7 (small) or 7 x 7 (wide), turning a
/// text of one or more lines into a cell matrix.
class DotMatrixFont {
 public:
  /// FontTypeSmall selects the small font, any other value the wide one.
  explicit DotMatrixFont(int fontType);
  virtual ~DotMatrixFont();
  DotMatrixFont(const DotMatrixFont&) = delete;
  DotMatrixFont& operator=(const DotMatrixFont&) = delete;

  /// Rebuilds every glyph; nothing when the type is the current one.
  void SetFontType(int fontType);
  void DeleteAllGlyphs();
  /// None for a character outside the font.
  const MatrixObject* FindGlyph(char32_t character) const;
  /// None for an empty text. Lines are split at line feeds and aligned within
  /// the block by a LineAlignment code; the block is trimmed left and right.
  std::unique_ptr<AdvancedMatrixObject> TextToMatrix(const wxString& text, int alignment) const;

  int GetFontType() const { return m_fontType; }
  int GetLetterSpace() const { return m_letterSpace; }
  /// Empty columns between glyphs and empty rows between lines; below 0 counts as 0.
  void SetLetterSpace(int cells);
  int GetGlyphWidth() const { return m_glyphWidth; }
  int GetGlyphHeight() const { return m_glyphHeight; }

 private:
  std::unordered_map<char32_t, MatrixObject> m_glyphs;
  int m_letterSpace = 1;
  int m_glyphWidth = 0;
  int m_glyphHeight = 0;
  int m_fontType = -1;  // none yet, so that the constructor builds its type
};
