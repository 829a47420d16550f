#pragma once

#include <cstdint>
#include <memory>

/// A rectangular grid of signed byte cells in row-major order: cell (x, y) is
/// element x + y * width. A cell of 0 is off; the panel shows 1 to 7 as lit.
class MatrixObject {
 public:
  MatrixObject() = default;
  MatrixObject(const MatrixObject& other);
  /// A height of 0 makes a square matrix; without cells every cell starts at 0.
  MatrixObject(const std::int8_t* cells, int width, int height);
  virtual ~MatrixObject() = default;

  MatrixObject& operator=(const MatrixObject& other);

  /// Refuses (with a log message) to initialise from this matrix's own buffer.
  void Init(const std::int8_t* cells, int width, int height);
  void ReleaseCells();

  /// -1 outside the matrix.
  int GetCell(int x, int y) const;
  int GetCellAt(int index) const;
  /// Stores the low 8 bits; false, storing nothing, outside the matrix.
  bool SetCell(int x, int y, int value);
  bool SetCellAt(int index, int value);

  void ClearCells();
  bool IsEmpty() const;
  /// Copies the source's cells with its top-left cell at (x, y): positive cells
  /// are written, negative ones write 0 and zero cells are transparent. False
  /// when this matrix has no cells or the source has none lit.
  bool PasteAt(int x, int y, const MatrixObject& source);

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetLength() const { return m_length; }
  bool HasCells() const { return m_data != nullptr; }
  const std::int8_t* GetData() const { return m_data.get(); }

 protected:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  /// Takes over a buffer of width * height cells built by a derived operation.
  void Adopt(std::unique_ptr<std::int8_t[]> cells, int width, int height);

  std::unique_ptr<std::int8_t[]> m_data;
  int m_width = 0;
  int m_height = 0;
  int m_length = 0;
};

/// Columns first to last; none when first > last.
struct ColumnSpan {
  int first = 0;
  int last = -1;
  bool Any() const { return first <= last; }
  /// The smallest span holding both.
  ColumnSpan With(ColumnSpan other) const;
  friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

/// The columns in which two matrices differ; every column of the wider one when
/// their sizes differ.
ColumnSpan ChangedColumns(const MatrixObject& before, const MatrixObject& after);
