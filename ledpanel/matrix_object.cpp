/*
 * Keeps a byte grid in one owned buffer whose width, height and length change together. Init is
 * the one route that sizes and fills the buffer: the copy constructor, the sized constructor and
 * assignment all go through it, and ReleaseCells empties the grid to 0 by 0. Cell access by (x, y)
 * or by flat index checks bounds and answers -1 or false outside the grid. PasteAt overlays one
 * grid on another with clipping, and ChangedColumns compares two grids to give the span of columns
 * that differ.
 */
#include "ledpanel/matrix_object.h"

#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstring>

// Delegating to the default constructor first leaves the buffer null, so Init's self check cannot
// match and the copy gets its own buffer.
MatrixObject::MatrixObject(const MatrixObject& other) : MatrixObject() {
  Init(other.m_data.get(), other.m_width, other.m_height);
}

MatrixObject::MatrixObject(const std::int8_t* cells, int width, int height) : MatrixObject() {
  Init(cells, width, height);
}

// Assigning a matrix to itself passes its own buffer to Init, which logs and leaves the matrix as
// it was.
MatrixObject& MatrixObject::operator=(const MatrixObject& other) {
  Init(other.m_data.get(), other.m_width, other.m_height);
  return *this;
}

void MatrixObject::Init(const std::int8_t* cells, int width, int height) {
  // This check runs before ReleaseCells because freeing the buffer first would leave cells
  // pointing at freed memory.
  if (cells != nullptr && cells == m_data.get()) {
    wxLogMessage("Error. You cant init the Object with itself!");
    return;
  }
  ReleaseCells();
  // Height 0 means square: Init(cells, 5, 0) makes a 5 by 5 grid of 25 cells.
  if (height == 0) height = width;
  // A negative or overflowing size would allocate nonsense; such a matrix has no cells.
  const long long length = static_cast<long long>(width) * height;
  // ReleaseCells has already run, so a refused size leaves the matrix without cells rather than
  // with its old contents.
  if (width < 0 || height < 0 || length > INT_MAX) return;
  m_width = width;
  m_height = height;
  m_length = static_cast<int>(length);
  // A zero-sized grid, such as width 0 with height 3, keeps those dimensions but gets no buffer,
  // so HasCells is false.
  if (m_length == 0) return;
  // An array from make_unique is value-initialised, so without source cells every cell starts at
  // 0; with them, exactly m_length bytes are copied, so the source must hold that many.
  m_data = std::make_unique<std::int8_t[]>(static_cast<std::size_t>(m_length));
  if (cells != nullptr) std::memcpy(m_data.get(), cells, static_cast<std::size_t>(m_length));
}

void MatrixObject::ReleaseCells() {
  // Dimensions are reset only when a buffer existed; a matrix sized without cells keeps its width
  // and height here.
  if (!m_data) return;
  m_data.reset();
  m_width = m_height = m_length = 0;
}

int MatrixObject::GetCell(int x, int y) const {
  if (!Contains(x, y)) return -1;
  // Row-major: in a 5-wide matrix, (2, 3) is element 2 + 3 * 5 = 17.
  return m_data[static_cast<std::size_t>(x + y * m_width)];
}

int MatrixObject::GetCellAt(int index) const {
  if (index < 0 || index >= m_length) return -1;
  return m_data[static_cast<std::size_t>(index)];
}

bool MatrixObject::SetCell(int x, int y, int value) {
  if (!Contains(x, y)) return false;
  // The cast keeps the low 8 bits, so a value of 200 is stored as -56.
  m_data[static_cast<std::size_t>(x + y * m_width)] = static_cast<std::int8_t>(value);
  return true;
}

bool MatrixObject::SetCellAt(int index, int value) {
  if (index < 0 || index >= m_length) return false;
  m_data[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(value);
  return true;
}

void MatrixObject::ClearCells() {
  // The size and the buffer stay; only the values go to 0.
  if (m_data) std::memset(m_data.get(), 0, static_cast<std::size_t>(m_length));
}

bool MatrixObject::IsEmpty() const {
  // Whole chunks at a time, so that the scan runs many cells at once.
  constexpr int Chunk = 64;
  const std::int8_t* cells = m_data.get();
  // A chunk's OR is zero only when every cell in it is zero, so a cell of either sign, negative
  // ones included, makes the matrix non-empty. With length 0 the loop never runs and the answer is
  // true.
  for (int start = 0; start < m_length; start += Chunk) {
    const int end = std::min(m_length, start + Chunk);
    std::int8_t any = 0;
    for (int i = start; i < end; ++i) any |= cells[i];
    if (any != 0) return false;
  }
  return true;
}

namespace {

// Positive cells are written, negative ones write 0 and zero cells leave the target. Written
// without branches over pointers that alias nothing, so that it runs many cells at a time.
void PasteRow(const std::int8_t* __restrict from, std::int8_t* __restrict to, long long count) {
  for (long long c = 0; c < count; ++c) {
    const std::int8_t cell = from[c];
    // Worked cases: a source cell of -3 writes max(-3, 0) = 0, a cell of 5 writes 5, and a cell of
    // 0 leaves the target's value.
    to[c] = cell == 0 ? to[c] : std::max<std::int8_t>(cell, 0);
  }
}

}  // namespace

bool MatrixObject::PasteAt(int x, int y, const MatrixObject& source) {
  // An empty source changes nothing, so the call returns false without touching the target.
  if (!m_data || source.IsEmpty()) return false;
  // Pasted into itself, the source is read as it was before the paste.
  if (&source == this) return PasteAt(x, y, MatrixObject(source));
  // Clip in 64 bits so that far-off positions cannot overflow.
  const long long firstColumn = std::max(0LL, -static_cast<long long>(x));
  // Example with a target 10 wide and a source 4 wide: x = -2 gives first 2 and end min(4, 12) =
  // 4, so source columns 2 and 3 land at target columns 0 and 1; x = 8 gives end min(4, 2) = 2, so
  // source columns 0 and 1 land at 8 and 9.
  const long long endColumn =
      std::min<long long>(source.m_width, static_cast<long long>(m_width) - x);
  const long long firstRow = std::max(0LL, -static_cast<long long>(y));
  const long long endRow =
      std::min<long long>(source.m_height, static_cast<long long>(m_height) - y);
  // When the source lies wholly outside, no row is in range, or the column count comes out
  // negative and PasteRow's loop does not run; the call still returns true.
  for (long long r = firstRow; r < endRow; ++r)
    PasteRow(source.m_data.get() + r * source.m_width + firstColumn,
             m_data.get() + (y + r) * m_width + x + firstColumn, endColumn - firstColumn);
  return true;
}

// The move frees the old buffer and no size check runs; m_length comes from the arguments rather
// than the buffer, so later bounds checks rely on the caller's counts.
void MatrixObject::Adopt(std::unique_ptr<std::int8_t[]> cells, int width, int height) {
  m_data = std::move(cells);
  m_width = width;
  m_height = height;
  m_length = width * height;
}

// An empty span acts as the identity: {2, 4} with an empty span gives {2, 4}, and {2, 4} with {7,
// 7} gives {2, 7}, taking in the unchanged columns between.
ColumnSpan ColumnSpan::With(ColumnSpan other) const {
  if (!Any()) return other;
  if (!other.Any()) return *this;
  return {std::min(first, other.first), std::max(last, other.last)};
}

ColumnSpan ChangedColumns(const MatrixObject& before, const MatrixObject& after) {
  // Different sizes, or one grid with a buffer and one without, count as a full change: widths 10
  // and 12 give columns 0 to 11. Two 0-wide grids of differing height give {0, -1}, which is
  // empty.
  if (before.GetWidth() != after.GetWidth() || before.GetHeight() != after.GetHeight() ||
      before.HasCells() != after.HasCells())
    return {0, std::max(before.GetWidth(), after.GetWidth()) - 1};
  ColumnSpan changed;
  // Same size and both without cells: nothing can differ, so the default empty span is returned.
  if (!before.HasCells()) return changed;
  const int width = before.GetWidth();
  for (int row = 0; row < before.GetHeight(); ++row) {
    const std::int8_t* was = before.GetData() + row * width;
    const std::int8_t* is = after.GetData() + row * width;
    // Each differing cell widens the span, and every row is scanned, because a change in any row
    // marks its column.
    for (int column = 0; column < width; ++column)
      if (was[column] != is[column]) changed = changed.With({column, column});
  }
  return changed;
}
