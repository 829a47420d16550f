/*
 * Checks matrices as grids of signed byte cells stored row by row and read back through the row
 * builders. Out-of-range reads give -1 and out-of-range writes return false. Pasting treats 0 as
 * transparent and -1 as clear, and clips at every edge. Trims, shifts and rotations reshape or
 * move the cells. ChangedColumns reduces two matrices to the span of columns where they differ.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ledpanel/advanced_matrix_object.h"
#include "ledpanel/tests/log_capture.h"
#include "ledpanel/tests/matrix_builders.h"

using ledpanel_testing::FromRows;
using ledpanel_testing::Rows;
using ledpanel_testing::ToRows;

TEST(matrix_object, default_matrix_has_no_cells) {
  MatrixObject matrix;
  EXPECT_FALSE(matrix.HasCells());
  EXPECT_EQ(matrix.GetWidth(), 0);
  EXPECT_EQ(matrix.GetHeight(), 0);
  // -1 is both the out-of-range value and a storable cell, so reading -1 does not on its own mean
  // a position is outside.
  EXPECT_EQ(matrix.GetCell(0, 0), -1);
  EXPECT_EQ(matrix.GetCellAt(0), -1);
  EXPECT_FALSE(matrix.SetCell(0, 0, 1));
  EXPECT_TRUE(matrix.IsEmpty());
  EXPECT_FALSE(matrix.PasteAt(0, 0, FromRows({{1}})));
}

TEST(matrix_object, height_zero_makes_a_square_of_zero_cells) {
  const MatrixObject matrix(nullptr, 5, 0);
  EXPECT_EQ(matrix.GetWidth(), 5);
  EXPECT_EQ(matrix.GetHeight(), 5);
  // A height of 0 gives a square of 5 × 5 = 25 zero cells.
  EXPECT_EQ(matrix.GetLength(), 25);
  EXPECT_TRUE(matrix.IsEmpty());
}

TEST(matrix_object, negative_or_overflowing_sizes_give_no_cells) {
  // 100000 × 100000 = 10^10 does not fit an int, so that size gives no cells, like a negative
  // size.
  for (const auto& [width, height] : {std::pair{-3, 2}, {4, -1}, {100000, 100000}}) {
    const MatrixObject matrix(nullptr, width, height);
    EXPECT_FALSE(matrix.HasCells()) << width << " x " << height;
    EXPECT_EQ(matrix.GetLength(), 0);
  }
}

TEST(matrix_object, reads_and_writes_stay_inside_and_store_signed_bytes) {
  MatrixObject matrix(nullptr, 3, 2);
  EXPECT_TRUE(matrix.SetCell(2, 1, 0x1FF));  // low 8 bits: -1
  EXPECT_EQ(matrix.GetCell(2, 1), -1);
  // Cells are stored row by row, so (2, 1) is index 2 + 1 × 3 = 5 and index 3 is (0, 1).
  EXPECT_EQ(matrix.GetCellAt(5), -1);
  EXPECT_TRUE(matrix.SetCellAt(3, 7));
  EXPECT_EQ(matrix.GetCell(0, 1), 7);
  for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    EXPECT_FALSE(matrix.SetCell(x, y, 1)) << x << ", " << y;
    EXPECT_EQ(matrix.GetCell(x, y), -1) << x << ", " << y;
  }
  EXPECT_FALSE(matrix.SetCellAt(6, 1));
  EXPECT_FALSE(matrix.SetCellAt(-1, 1));
  matrix.ClearCells();
  EXPECT_TRUE(matrix.IsEmpty());
}

TEST(matrix_object, copies_are_deep_and_self_assignment_only_logs) {
  MatrixObject original = FromRows({{1, 2}, {3, 4}});
  MatrixObject copy(original);
  copy.SetCell(0, 0, 9);
  EXPECT_EQ(original.GetCell(0, 0), 1);

  ledpanel_testing::LogCapture log;
  MatrixObject& alias = original;
  // Self-assignment keeps the cells and writes one message at wxLOG_Message level.
  original = alias;
  EXPECT_EQ(ToRows(original), (Rows{{1, 2}, {3, 4}}));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, wxLOG_Message);
  EXPECT_EQ(log.Entries()[0].text, "Error. You cant init the Object with itself!");
}

TEST(matrix_object, derived_matrix_is_deleted_through_the_base) {
  class CountedMatrix : public AdvancedMatrixObject {
   public:
    explicit CountedMatrix(int& destroyed)
        : AdvancedMatrixObject(nullptr, 4, 4), m_destroyed(destroyed) {}
    ~CountedMatrix() override { ++m_destroyed; }

   private:
    int& m_destroyed;
  };
  int destroyed = 0;
  // Destroying through a MatrixObject pointer still runs CountedMatrix's destructor.
  std::unique_ptr<MatrixObject> matrix = std::make_unique<CountedMatrix>(destroyed);
  matrix.reset();
  EXPECT_EQ(destroyed, 1);
}

struct PasteCase {
  int x;
  int y;
  Rows expected;
};

TEST(matrix_paste, clips_the_source_on_every_side) {
  const AdvancedMatrixObject source = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 1, 2}});
  // x = −1 drops source column 0; y = −2 leaves only source row 2, in target row 0; offsets near
  // the int limits land nothing.
  const PasteCase cases[] = {
      {-1, 0, {{2, 3, 0, 0}, {5, 6, 0, 0}}},
      {-3, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {2, 0, {{0, 0, 1, 2}, {0, 0, 4, 5}}},
      {4, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {0, -2, {{7, 1, 2, 0}, {0, 0, 0, 0}}},
      {1, 1, {{0, 0, 0, 0}, {0, 1, 2, 3}}},
      {0, 2, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {-1000000000, 2000000000, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  for (const PasteCase& c : cases) {
    MatrixObject target(nullptr, 4, 2);
    // PasteAt returns true here even when clipping leaves nothing inside, as with x = −3.
    EXPECT_TRUE(target.PasteAt(c.x, c.y, source)) << c.x << ", " << c.y;
    EXPECT_EQ(ToRows(target), c.expected) << c.x << ", " << c.y;
  }
}

TEST(matrix_paste, zero_cells_are_transparent_and_negative_ones_clear) {
  MatrixObject target = FromRows({{5, 5, 5}});
  EXPECT_TRUE(target.PasteAt(0, 0, FromRows({{-1, 0, 2}})));
  EXPECT_EQ(ToRows(target), (Rows{{0, 5, 2}}));

  // A source with no nonzero cell pastes nothing and returns false.
  EXPECT_FALSE(target.PasteAt(0, 0, FromRows({{0, 0, 0}})));
  EXPECT_EQ(ToRows(target), (Rows{{0, 5, 2}}));
}

TEST(matrix_paste, a_matrix_pasted_into_itself_reads_its_cells_as_they_were) {
  AdvancedMatrixObject matrix = FromRows({{1, 2, 0, 0}, {3, 0, 0, 0}});
  EXPECT_TRUE(matrix.PasteAt(1, 0, matrix));
  // Each cell lands one column right, over the cells as they stood before the paste.
  EXPECT_EQ(ToRows(matrix), (Rows{{1, 1, 2, 0}, {3, 3, 0, 0}}));
}

TEST(matrix_shift, moves_rows_and_clears_the_vacated_edge) {
  AdvancedMatrixObject matrix = FromRows({{1, 2, 3}, {4, 5, 6}});
  // Left shift drops column 0 and zeroes the right edge, turning {1, 2, 3} into {2, 3, 0}.
  matrix.ShiftLeft();
  EXPECT_EQ(ToRows(matrix), (Rows{{2, 3, 0}, {5, 6, 0}}));
  matrix.ShiftRight();
  EXPECT_EQ(ToRows(matrix), (Rows{{0, 2, 3}, {0, 5, 6}}));

  AdvancedMatrixObject square = FromRows({{1, 2}, {3, 4}});
  square.ShiftDown();
  EXPECT_EQ(ToRows(square), (Rows{{0, 0}, {1, 2}}));
  square.ShiftUp();
  EXPECT_EQ(ToRows(square), (Rows{{1, 2}, {0, 0}}));
}

TEST(matrix_trim, removes_empty_outer_columns_and_rows) {
  // Only zero columns at the edges are removed; the zero between the two 1s stays.
  AdvancedMatrixObject matrix = FromRows({{0, 0, 1, 0, 1, 0, 0}});
  matrix.TrimLeft();
  EXPECT_EQ(ToRows(matrix), (Rows{{1, 0, 1, 0, 0}}));
  matrix.TrimRight();
  EXPECT_EQ(ToRows(matrix), (Rows{{1, 0, 1}}));

  AdvancedMatrixObject tall = FromRows({{0, 0}, {0, 3}, {4, 0}, {0, 0}, {0, 0}});
  tall.TrimTop();
  EXPECT_EQ(ToRows(tall), (Rows{{0, 3}, {4, 0}, {0, 0}, {0, 0}}));
  tall.TrimBottom();
  EXPECT_EQ(ToRows(tall), (Rows{{0, 3}, {4, 0}}));
}

TEST(matrix_trim, an_empty_matrix_is_released_and_one_without_cells_keeps_its_size) {
  using Trim = void (AdvancedMatrixObject::*)();
  for (Trim trim : {&AdvancedMatrixObject::TrimLeft, &AdvancedMatrixObject::TrimRight,
                    &AdvancedMatrixObject::TrimTop, &AdvancedMatrixObject::TrimBottom}) {
    AdvancedMatrixObject zeros(nullptr, 4, 3);
    (zeros.*trim)();
    EXPECT_FALSE(zeros.HasCells());
    EXPECT_EQ(zeros.GetWidth(), 0);
    EXPECT_EQ(zeros.GetHeight(), 0);

    // A width of 0 gives no cells, so the trims leave the stored height of 23 as it is.
    AdvancedMatrixObject noCells(nullptr, 0, 23);
    (noCells.*trim)();
    EXPECT_EQ(noCells.GetHeight(), 23);
  }
}

TEST(matrix_rotate, turns_by_quarter_turns) {
  AdvancedMatrixObject row = FromRows({{1, 2, 3}});
  row.RotateRight();
  EXPECT_EQ(ToRows(row), (Rows{{1}, {2}, {3}}));

  AdvancedMatrixObject left = FromRows({{1, 2, 3}});
  left.RotateLeft();
  EXPECT_EQ(ToRows(left), (Rows{{3}, {2}, {1}}));

  AdvancedMatrixObject block = FromRows({{1, 2, 3}, {4, 5, 6}});
  block.RotateRight();
  // RotateRight makes each original column a row read bottom-up, so column {1, 4} becomes {4, 1}.
  EXPECT_EQ(ToRows(block), (Rows{{4, 1}, {5, 2}, {6, 3}}));
  block.RotateLeft();
  EXPECT_EQ(ToRows(block), (Rows{{1, 2, 3}, {4, 5, 6}}));
}

TEST(matrix_rotate, shifts_and_rotations_leave_an_empty_matrix_untouched) {
  // All cells are zero, so the rotation does not swap 3 by 1 into 1 by 3.
  AdvancedMatrixObject matrix(nullptr, 3, 1);
  matrix.RotateRight();
  matrix.ShiftDown();
  EXPECT_EQ(matrix.GetWidth(), 3);
  EXPECT_EQ(matrix.GetHeight(), 1);
}

TEST(matrix_fill, fills_rows_columns_and_all_cells_inside_only) {
  AdvancedMatrixObject matrix(nullptr, 3, 2);
  matrix.FillRow(1, 2);
  matrix.FillColumn(0, 5);
  matrix.FillRow(2, 9);
  matrix.FillRow(-1, 9);
  matrix.FillColumn(3, 9);
  // The column fill overwrites (0, 1) after the row fill; row 2, row −1 and column 3 are outside
  // and change nothing.
  EXPECT_EQ(ToRows(matrix), (Rows{{5, 0, 0}, {5, 2, 2}}));
  matrix.ClearRow(1);
  matrix.ClearColumn(0);
  EXPECT_TRUE(matrix.IsEmpty());
  matrix.Fill(-2);
  EXPECT_EQ(ToRows(matrix), (Rows{{-2, -2, -2}, {-2, -2, -2}}));
}

TEST(matrix_object, changed_columns_span_every_differing_cell) {
  const Rows before = {{0, 1, 0, 0, 2}, {0, 0, 0, 0, 0}};
  struct Case {
    const char* what;
    Rows after;
    ColumnSpan changed;
  };
  // The span covers every column that differs in any row; another lit value counts as a change,
  // and for another size the span runs 0 to 5.
  const Case cases[] = {
      {"alike", before, {}},
      {"one cell", {{0, 1, 0, 0, 2}, {0, 0, 3, 0, 0}}, {2, 2}},
      {"first and last column, other rows", {{1, 1, 0, 0, 2}, {0, 0, 0, 0, 1}}, {0, 4}},
      {"another lit value", {{0, 5, 0, 0, 2}, {0, 0, 0, 0, 0}}, {1, 1}},
      {"another size", {{0, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0}}, {0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChangedColumns(FromRows(before), FromRows(c.after)), c.changed);
  }
  EXPECT_FALSE(ChangedColumns(MatrixObject(), MatrixObject()).Any());
  // With joins two spans into the one that covers both, and an empty span joined with another
  // gives that other span.
  EXPECT_EQ((ColumnSpan{3, 4}.With({1, 1})), (ColumnSpan{1, 4}));
  EXPECT_EQ((ColumnSpan{}.With({2, 3})), (ColumnSpan{2, 3}));
}
