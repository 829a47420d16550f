#include "ledpanel/dot_matrix_font.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ledpanel/glyph_tables.h"

namespace {

constexpr char32_t LineFeed = U'\n';

template <int Columns>
void BuildGlyphs(const GlyphCells<Columns> (&table)[LEDFontCharacterCount],
                 std::unordered_map<char32_t, MatrixObject>& glyphs) {
  // The space keeps its full width; every other glyph is trimmed to its ink.
  glyphs.emplace(FirstLEDFontCharacter, MatrixObject(table[0].data(), Columns, GlyphRows));
  for (int k = 1; k < LEDFontCharacterCount; ++k) {
    AdvancedMatrixObject glyph(table[k].data(), Columns, GlyphRows);
    glyph.TrimLeft();
    glyph.TrimRight();
    glyphs.emplace(FirstLEDFontCharacter + static_cast<char32_t>(k), MatrixObject(glyph));
  }
}

struct TextShape {
  int lines = 1;
  int longestLine = 0;  // in characters, those without a glyph included
};

TextShape MeasureText(const wxString& text) {
  TextShape shape;
  int current = 0;
  for (const wxUniChar character : text) {
    if (character.GetValue() == LineFeed) {
      ++shape.lines;
      current = 0;
    } else {
      shape.longestLine = std::max(shape.longestLine, ++current);
    }
  }
  return shape;
}

int LineStart(int alignment, int blockWidth, int lineWidth) {
  switch (alignment) {
    case LineAlignCentre: return (blockWidth - lineWidth) / 2;
    case LineAlignRight: return blockWidth - lineWidth;
    default: return 0;
  }
}

}  // namespace

DotMatrixFont::DotMatrixFont(int fontType) { SetFontType(fontType); }

DotMatrixFont::~DotMatrixFont() { DeleteAllGlyphs(); }

void DotMatrixFont::SetFontType(int fontType) {
  if (fontType == m_fontType) return;
  DeleteAllGlyphs();
  m_fontType = fontType;
  m_glyphHeight = GlyphRows;
  if (fontType == FontTypeSmall) {
    m_glyphWidth = SmallGlyphColumns;
    BuildGlyphs<SmallGlyphColumns>(SmallGlyphTable, m_glyphs);
  } else {
    m_glyphWidth = WideGlyphColumns;
    BuildGlyphs<WideGlyphColumns>(WideGlyphTable, m_glyphs);
  }
}

void DotMatrixFont::DeleteAllGlyphs() { m_glyphs.clear(); }

const MatrixObject* DotMatrixFont::FindGlyph(char32_t character) const {
  const auto found = m_glyphs.find(character);
  return found == m_glyphs.end() ? nullptr : &found->second;
}

void DotMatrixFont::SetLetterSpace(int cells) { m_letterSpace = std::max(0, cells); }

std::unique_ptr<AdvancedMatrixObject> DotMatrixFont::TextToMatrix(const wxString& text,
                                                                  int alignment) const {
  if (text.empty()) return nullptr;
  const TextShape shape = MeasureText(text);
  const long long cellWidth = static_cast<long long>(m_letterSpace) + m_glyphWidth;
  const long long cellHeight = static_cast<long long>(m_letterSpace) + m_glyphHeight;
  const long long blockWidth = cellWidth * shape.longestLine;
  const long long blockHeight = cellHeight * shape.lines - m_letterSpace;
  const long long lineCells = blockWidth * m_glyphHeight * shape.lines;
  // A block too large to address has no matrix, like an empty text.
  if (blockWidth > INT_MAX || blockHeight > INT_MAX || blockWidth * blockHeight > INT_MAX ||
      lineCells > INT_MAX)
    return nullptr;
  const int width = static_cast<int>(blockWidth);

  auto result =
      std::make_unique<AdvancedMatrixObject>(nullptr, width, static_cast<int>(blockHeight));
  std::vector<AdvancedMatrixObject> lines;
  lines.reserve(static_cast<std::size_t>(shape.lines));
  for (int i = 0; i < shape.lines; ++i) lines.emplace_back(nullptr, width, m_glyphHeight);

  std::size_t line = 0;
  int x = 0;
  for (const wxUniChar character : text) {
    if (character.GetValue() == LineFeed) {
      ++line;
      x = 0;
    } else if (const MatrixObject* glyph = FindGlyph(character.GetValue())) {
      lines[line].PasteAt(x, 0, *glyph);
      x += m_letterSpace + glyph->GetWidth();
    }
  }

  long long y = 0;
  for (AdvancedMatrixObject& lineBuffer : lines) {
    if (!lineBuffer.IsEmpty()) {
      lineBuffer.TrimRight();
      result->PasteAt(LineStart(alignment, width, lineBuffer.GetWidth()), static_cast<int>(y),
                      lineBuffer);
    }
    y += cellHeight;
  }
  result->TrimLeft();
  result->TrimRight();
  return result;
}
