/*
 * Checks the dot-matrix font against expected glyph bitmaps and rendered sizes. Each glyph is
 * compared with bits decoded from a hex table, and a single rendered character must equal its
 * trimmed glyph. Whole texts are checked for width, height, line alignment, letter spacing,
 * characters without glyphs and input without ink. The helpers turn hex row lists into trimmed
 * rows of 0 and 1 and cut rectangles out of rendered matrices, so that results compare as nested
 * vectors.
 */
#include "ledpanel/dot_matrix_font.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ledpanel/tests/hex_glyphs.h"
#include "ledpanel/tests/matrix_builders.h"

using ledpanel_testing::Rows;
using ledpanel_testing::ToRows;

namespace {

/// The glyph a hex entry describes, trimmed to its ink as the font stores it.
Rows DecodeTrimmed(const char* hexRows) {
  // Each whitespace-separated token is one row read as hexadecimal; ink ORs all the rows so that
  // its set bits mark every column any row uses.
  std::istringstream in(hexRows);
  std::vector<int> bits;
  std::string number;
  int ink = 0;
  while (in >> number) {
    bits.push_back(std::stoi(number, nullptr, 16));
    ink |= bits.back();
  }
  // leftmost becomes the highest set bit of the ink and rightmost the lowest, so exactly the
  // columns between them are kept: ink 0x1C, bits 2 to 4, gives leftmost 4, rightmost 2 and three
  // columns. Ink 0 ends with both at 0 and a single blank column.
  int leftmost = 31;
  while (leftmost > 0 && !(ink >> leftmost & 1)) --leftmost;
  int rightmost = 0;
  while (rightmost < leftmost && !(ink >> rightmost & 1)) ++rightmost;
  Rows rows;
  for (int row : bits) {
    rows.emplace_back();
    // Bits are read from high to low, so the highest kept bit becomes column 0 on the left.
    for (int bit = leftmost; bit >= rightmost; --bit) rows.back().push_back(row >> bit & 1);
  }
  return rows;
}

// Builds a one-character string from a code number for rendering a single glyph.
wxString Character(int code) { return wxString(wxUniChar(static_cast<unsigned>(code))); }

// Reads through GetCell, so a region reaching outside the matrix shows -1 there and fails the
// comparison rather than reading out of bounds.
Rows Region(const MatrixObject& matrix, int left, int top, int width, int height) {
  Rows rows;
  for (int y = top; y < top + height; ++y) {
    rows.emplace_back();
    for (int x = left; x < left + width; ++x) rows.back().push_back(matrix.GetCell(x, y));
  }
  return rows;
}

}  // namespace

// Each of the 95 table entries is checked in both fonts. The space has no ink, so instead of a
// trimmed comparison it must be a blank of full glyph width and 7 rows.
TEST(dot_matrix_font, every_glyph_matches_the_hex_rows_in_both_fonts) {
  DotMatrixFont small(FontTypeSmall);
  DotMatrixFont wide(FontTypeWide);
  ASSERT_EQ(std::size(ledpanel_testing::HexGlyphs), 95u);
  for (const auto& hex : ledpanel_testing::HexGlyphs) {
    for (const auto& [font, rows] : {std::pair{&small, hex.small}, {&wide, hex.wide}}) {
      SCOPED_TRACE(testing::Message()
                   << "code " << hex.code << ", glyph width " << font->GetGlyphWidth());
      const MatrixObject* glyph = font->FindGlyph(static_cast<char32_t>(hex.code));
      ASSERT_NE(glyph, nullptr);
      if (hex.code == ' ') {
        EXPECT_EQ(glyph->GetWidth(), font->GetGlyphWidth());
        EXPECT_EQ(glyph->GetHeight(), 7);
        EXPECT_TRUE(glyph->IsEmpty());
        continue;
      }
      EXPECT_EQ(ToRows(*glyph), DecodeTrimmed(rows));
      // A single character rendered with left alignment must give exactly the stored glyph's
      // cells, with no padding added around it.
      const auto rendered = font->TextToMatrix(Character(hex.code), LineAlignLeft);
      ASSERT_NE(rendered, nullptr);
      EXPECT_EQ(ToRows(*rendered), DecodeTrimmed(rows));
    }
  }
  // The codes on either side of the 95 printable ASCII codes have no glyph.
  EXPECT_EQ(small.FindGlyph(31), nullptr);
  EXPECT_EQ(small.FindGlyph(127), nullptr);
}

// Leading and trailing blank columns are trimmed from a render, so " x " is only as wide as the x:
// 5 columns in the small font and 7 in the wide one.
TEST(dot_matrix_font, renders_texts_to_the_expected_sizes) {
  struct Case {
    int font;
    const char* text;
    int width;
    int height;
  };
  const Case cases[] = {
      {FontTypeSmall, "00/00/00 00:00:00", 93, 7},
      {FontTypeSmall, "00:00:00.0", 47, 7},
      {FontTypeWide, "00/00/00 00:00:00", 113, 7},
      {FontTypeWide, "00:00:00.0", 57, 7},
      {FontTypeSmall, " x ", 5, 7},
      {FontTypeWide, " x ", 7, 7},
  };
  for (const Case& c : cases) {
    const DotMatrixFont font(c.font);
    const auto matrix = font.TextToMatrix(c.text, LineAlignCentre);
    ASSERT_NE(matrix, nullptr) << c.text;
    EXPECT_EQ(matrix->GetWidth(), c.width) << c.text << " in font " << c.font;
    EXPECT_EQ(matrix->GetHeight(), c.height) << c.text << " in font " << c.font;
  }
}

// Lines are aligned within the width of the widest line before trimming. "Ab" sets that width to
// 11, so the 5-wide "c" starts at (11 - 5) / 2 = 3 when centred, at 11 - 5 = 6 when right-aligned,
// and at 0 for left or the unknown alignment 77. Two 7-row lines with one blank row between take
// 15 rows.
TEST(dot_matrix_font, aligns_lines_within_the_untrimmed_block) {
  const DotMatrixFont font(FontTypeSmall);
  const Rows c = ToRows(*font.FindGlyph(U'c'));
  for (const auto& [alignment, cColumn] :
       {std::pair{int{LineAlignCentre}, 3}, {LineAlignRight, 6}, {LineAlignLeft, 0}, {77, 0}}) {
    SCOPED_TRACE(alignment);
    const auto matrix = font.TextToMatrix("Ab\nc", alignment);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->GetWidth(), 11);
    EXPECT_EQ(matrix->GetHeight(), 15);
    EXPECT_EQ(Region(*matrix, 0, 7, 11, 1), Rows{std::vector<int>(11, 0)});
    EXPECT_EQ(Region(*matrix, cColumn, 8, 5, 7), c);
    EXPECT_EQ(Region(*matrix, 0, 0, 5, 7), ToRows(*font.FindGlyph(U'A')));
  }
}

// The empty middle line still takes its 7 rows and a gap row: 7 + 1 + 7 + 1 + 7 = 23, with rows 8
// to 15 blank.
TEST(dot_matrix_font, an_empty_line_keeps_its_rows) {
  const DotMatrixFont font(FontTypeSmall);
  const auto matrix = font.TextToMatrix("A\n\nB", LineAlignLeft);
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->GetHeight(), 23);
  EXPECT_EQ(Region(*matrix, 0, 8, matrix->GetWidth(), 8), Rows(8, std::vector<int>(5, 0)));
  EXPECT_EQ(Region(*matrix, 0, 16, 5, 7), ToRows(*font.FindGlyph(U'B')));
}

// With letter space 0 no column is added between glyphs and no row between lines: two 5-wide zeros
// give 10 columns, and two lines give 14 rows.
TEST(dot_matrix_font, letter_space_zero_packs_glyphs_and_lines) {
  DotMatrixFont font(FontTypeSmall);
  font.SetLetterSpace(0);
  const auto row = font.TextToMatrix("00", LineAlignLeft);
  EXPECT_EQ(row->GetWidth(), 10);
  EXPECT_EQ(Region(*row, 5, 0, 5, 7), ToRows(*font.FindGlyph(U'0')));
  const auto column = font.TextToMatrix("0\n0", LineAlignLeft);
  EXPECT_EQ(column->GetHeight(), 14);
  EXPECT_EQ(Region(*column, 0, 7, 5, 7), ToRows(*font.FindGlyph(U'0')));
}

// The setter clamps the value, so the getter already reads 0 and the render has the zero-space
// sizes.
TEST(dot_matrix_font, negative_letter_space_counts_as_zero) {
  DotMatrixFont font(FontTypeSmall);
  font.SetLetterSpace(-4);
  EXPECT_EQ(font.GetLetterSpace(), 0);
  const auto matrix = font.TextToMatrix("00\n0", LineAlignRight);
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->GetWidth(), 10);
  EXPECT_EQ(matrix->GetHeight(), 14);
}

// A carriage return, an accented letter and a code above the 16-bit range each lack a glyph and
// add no column, so every text renders the same cells as "00".
TEST(dot_matrix_font, characters_without_glyph_take_no_space) {
  const DotMatrixFont font(FontTypeSmall);
  const auto plain = font.TextToMatrix("00", LineAlignLeft);
  // U+10030 would alias '0' if codes were cut to 16 bits.
  for (const wxString& text : {wxString("0\r0"),
                               wxString::FromUTF8("0\xC3\xA9"
                                                  "0"),
                               wxString(wxUniChar(0x10030u)) + "00"}) {
    const auto matrix = font.TextToMatrix(text, LineAlignLeft);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(ToRows(*matrix), ToRows(*plain)) << text.utf8_string();
  }
}

// The empty text yields no matrix at all, while a text of only blanks or line feeds yields a
// matrix of width 0 with no cells.
TEST(dot_matrix_font, texts_without_ink_give_matrices_without_cells) {
  const DotMatrixFont font(FontTypeWide);
  EXPECT_EQ(font.TextToMatrix("", LineAlignLeft), nullptr);
  const auto spaces = font.TextToMatrix("   \r", LineAlignLeft);
  ASSERT_NE(spaces, nullptr);
  EXPECT_FALSE(spaces->HasCells());
  EXPECT_EQ(spaces->GetWidth(), 0);
  const auto feeds = font.TextToMatrix("\n\n", LineAlignLeft);
  ASSERT_NE(feeds, nullptr);
  EXPECT_FALSE(feeds->HasCells());
  EXPECT_EQ(feeds->GetWidth(), 0);
}

// Setting the current type again keeps the built glyphs, so the same pointer comes back. After
// switching to wide and back, cell contents are compared rather than pointers.
TEST(dot_matrix_font, switching_type_rebuilds_only_on_a_change) {
  DotMatrixFont font(FontTypeSmall);
  const MatrixObject* before = font.FindGlyph(U'A');
  const Rows smallA = ToRows(*before);
  font.SetFontType(FontTypeSmall);
  EXPECT_EQ(font.FindGlyph(U'A'), before);

  font.SetFontType(FontTypeWide);
  EXPECT_EQ(font.GetGlyphWidth(), 7);
  EXPECT_EQ(font.FindGlyph(U' ')->GetWidth(), 7);
  EXPECT_NE(ToRows(*font.FindGlyph(U'A')), smallA);
  font.SetFontType(FontTypeSmall);
  EXPECT_EQ(ToRows(*font.FindGlyph(U'A')), smallA);
}
