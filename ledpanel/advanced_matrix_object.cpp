/*
 * Shifts, trims, rotates and fills the matrix's cells, a buffer of m_length int8 values indexed x
 * + y * m_width. Shifts slide the whole buffer by one cell or one row with memmove, then clear the
 * line that came free. Trims count the empty edge lines and copy what remains into a new buffer
 * handed to Adopt. Rotations map every cell into a scratch copy and write it back before swapping
 * width and height.
 */
#include "ledpanel/advanced_matrix_object.h"

#include <cstring>
#include <utility>

namespace {

std::size_t Size(int cells) { return static_cast<std::size_t>(cells); }

}  // namespace

// The one-cell move also carries each row's first cell into the end of the row above, and
// ClearColumn zeroes those carried cells.
void AdvancedMatrixObject::ShiftLeft() {
  if (IsEmpty()) return;
  std::memmove(m_data.get(), m_data.get() + 1, Size(m_length - 1));
  ClearColumn(m_width - 1);
}

// Here each row's last cell lands at the start of the next row, and cell 0 keeps its old value, so
// column 0 is cleared.
void AdvancedMatrixObject::ShiftRight() {
  if (IsEmpty()) return;
  std::memmove(m_data.get() + 1, m_data.get(), Size(m_length - 1));
  ClearColumn(0);
}

// The last row keeps its old cells after the move until ClearRow zeroes it.
void AdvancedMatrixObject::ShiftUp() {
  if (IsEmpty()) return;
  std::memmove(m_data.get(), m_data.get() + m_width, Size(m_length - m_width));
  ClearRow(m_height - 1);
}

void AdvancedMatrixObject::ShiftDown() {
  if (IsEmpty()) return;
  std::memmove(m_data.get() + m_width, m_data.get(), Size(m_length - m_width));
  ClearRow(0);
}

bool AdvancedMatrixObject::IsColumnEmpty(int column) const {
  for (int y = 0; y < m_height; ++y)
    if (m_data[Size(column + y * m_width)] != 0) return false;
  return true;
}

bool AdvancedMatrixObject::IsRowEmpty(int row) const {
  for (int x = 0; x < m_width; ++x)
    if (m_data[Size(x + row * m_width)] != 0) return false;
  return true;
}

// For example, with width 5, first 2 and count 3, cells 2 to 4 of row y go to y * 3 through y * 3
// + 2 of a buffer that is count wide and m_height tall.
void AdvancedMatrixObject::KeepColumns(int first, int count) {
  auto cells = std::make_unique<std::int8_t[]>(Size(count * m_height));
  for (int y = 0; y < m_height; ++y)
    std::memcpy(cells.get() + y * count, m_data.get() + y * m_width + first, Size(count));
  Adopt(std::move(cells), count, m_height);
}

// Rows lie back to back, so one copy takes them all.
void AdvancedMatrixObject::KeepRows(int first, int count) {
  auto cells = std::make_unique<std::int8_t[]>(Size(count * m_width));
  std::memcpy(cells.get(), m_data.get() + first * m_width, Size(count * m_width));
  Adopt(std::move(cells), m_width, count);
}

// The emptiness test comes first, so every count below stops before the far edge.
void AdvancedMatrixObject::TrimLeft() {
  if (IsEmpty()) return ReleaseCells();
  int count = 0;
  while (IsColumnEmpty(count)) ++count;
  if (count > 0) KeepColumns(count, m_width - count);
}

void AdvancedMatrixObject::TrimRight() {
  if (IsEmpty()) return ReleaseCells();
  int count = 0;
  while (IsColumnEmpty(m_width - 1 - count)) ++count;
  if (count > 0) KeepColumns(0, m_width - count);
}

void AdvancedMatrixObject::TrimTop() {
  if (IsEmpty()) return ReleaseCells();
  int count = 0;
  while (IsRowEmpty(count)) ++count;
  if (count > 0) KeepRows(count, m_height - count);
}

void AdvancedMatrixObject::TrimBottom() {
  if (IsEmpty()) return ReleaseCells();
  int count = 0;
  while (IsRowEmpty(m_height - 1 - count)) ++count;
  if (count > 0) KeepRows(0, m_height - count);
}

// Cells go to toX + toY * m_height because the rotated rows are m_height wide. With width 3 and
// height 2, RotateLeft sends (2, 0) to (0, 0) and (0, 0) to (0, 2).
template <class Destination>
void AdvancedMatrixObject::Rotate(Destination destination) {
  if (IsEmpty()) return;
  // The rotated matrix has height columns; the length stays, so the buffer is reused.
  auto rotated = std::make_unique<std::int8_t[]>(Size(m_length));
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const auto [toX, toY] = destination(x, y);
      rotated[Size(toX + toY * m_height)] = m_data[Size(x + y * m_width)];
    }
  std::memcpy(m_data.get(), rotated.get(), Size(m_length));
  std::swap(m_width, m_height);
}

void AdvancedMatrixObject::RotateLeft() {
  const int width = m_width;
  Rotate([width](int x, int y) { return std::pair{y, width - 1 - x}; });
}

void AdvancedMatrixObject::RotateRight() {
  const int height = m_height;
  Rotate([height](int x, int y) { return std::pair{height - 1 - y, x}; });
}

// Rows outside the matrix are ignored. The value is cut to 8 bits, so 300 stores 44.
void AdvancedMatrixObject::FillRow(int row, int value) {
  if (!m_data || row < 0 || row >= m_height) return;
  std::memset(m_data.get() + row * m_width, static_cast<std::int8_t>(value), Size(m_width));
}

void AdvancedMatrixObject::FillColumn(int column, int value) {
  if (column < 0 || column >= m_width) return;
  for (int y = 0; y < m_height; ++y)
    m_data[Size(column + y * m_width)] = static_cast<std::int8_t>(value);
}

void AdvancedMatrixObject::Fill(int value) {
  if (m_data) std::memset(m_data.get(), static_cast<std::int8_t>(value), Size(m_length));
}
