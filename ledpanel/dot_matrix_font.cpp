#include "ledpanel/dot_matrix_font.h"

#include <algorithm>
#include <climits>
#include <utility>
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

/// The first column with a non-zero cell and the one after the last, or two equal columns.
std::pair<int, int> InkColumns(const std::int8_t* cells, int width, int height) {
  int first = width;
  int end = 0;
  for (int row = 0; row < height; ++row) {
    const std::int8_t* rowCells = cells + static_cast<std::size_t>(row) * width;
    for (int column = 0; column < first; ++column)
      if (rowCells[column] != 0) first = column;
    for (int column = width; column > end; --column)
      if (rowCells[column - 1] != 0) end = column;
  }
  return first < end ? std::pair{first, end} : std::pair{0, 0};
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

  // The lines one below the other, each m_glyphHeight rows of width cells. Glyphs never
  // overlap and the lines start blank, so a glyph's rows are copied as they are.
  const std::size_t rowCells = static_cast<std::size_t>(width);
  const std::size_t lineSize = rowCells * static_cast<std::size_t>(m_glyphHeight);
  std::vector<std::int8_t> lines(lineSize * static_cast<std::size_t>(shape.lines));
  std::size_t line = 0;
  int x = 0;
  for (const wxUniChar character : text) {
    if (character.GetValue() == LineFeed) {
      ++line;
      x = 0;
    } else if (const MatrixObject* glyph = FindGlyph(character.GetValue())) {
      std::int8_t* at = lines.data() + line * lineSize + x;
      const std::size_t glyphWidth = static_cast<std::size_t>(glyph->GetWidth());
      const std::int8_t* cells = glyph->GetData();
      for (int row = 0; row < glyph->GetHeight(); ++row, at += rowCells, cells += glyphWidth)
        std::copy_n(cells, glyphWidth, at);
      x += m_letterSpace + glyph->GetWidth();
    }
  }

  std::vector<std::int8_t> block(rowCells * static_cast<std::size_t>(blockHeight));
  for (line = 0; line < static_cast<std::size_t>(shape.lines); ++line) {
    const std::int8_t* cells = lines.data() + line * lineSize;
    // A blank line is skipped; the others are aligned by their ink, trailing spaces left out.
    const int inkWidth = InkColumns(cells, width, m_glyphHeight).second;
    if (inkWidth == 0) continue;
    std::int8_t* to = block.data() + line * static_cast<std::size_t>(cellHeight) * rowCells +
                      LineStart(alignment, width, inkWidth);
    for (int row = 0; row < m_glyphHeight; ++row)
      std::copy_n(cells + static_cast<std::size_t>(row) * rowCells, inkWidth,
                  to + static_cast<std::size_t>(row) * rowCells);
  }
  const int height = static_cast<int>(blockHeight);
  const auto [first, end] = InkColumns(block.data(), width, height);
  if (first == end) {
    // No ink: the trims give what an empty block gives.
    auto result = std::make_unique<AdvancedMatrixObject>(block.data(), width, height);
    result->TrimLeft();
    result->TrimRight();
    return result;
  }
  // The block without its empty columns at the left and the right, as the trims leave it.
  std::vector<std::int8_t> trimmed(static_cast<std::size_t>(end - first) * height);
  for (int row = 0; row < height; ++row)
    std::copy_n(block.data() + static_cast<std::size_t>(row) * rowCells + first, end - first,
                trimmed.data() + static_cast<std::size_t>(row) * (end - first));
  return std::make_unique<AdvancedMatrixObject>(trimmed.data(), end - first, height);
}
