#pragma once

#include "ledpanel/matrix_object.h"

/// A matrix with shifts, trims, rotations and fills. Shifts and rotations leave
/// a matrix without a lit cell untouched; trims release it to 0 x 0.
class AdvancedMatrixObject : public MatrixObject {
 public:
  using MatrixObject::MatrixObject;
  AdvancedMatrixObject() = default;
  AdvancedMatrixObject(const MatrixObject& other) : MatrixObject(other) {}

  void ShiftLeft();
  void ShiftRight();
  void ShiftUp();
  void ShiftDown();

  void TrimLeft();
  void TrimRight();
  void TrimTop();
  void TrimBottom();

  /// 90 degrees counter-clockwise: (x, y) goes to (y, width - 1 - x).
  void RotateLeft();
  /// 90 degrees clockwise: (x, y) goes to (height - 1 - y, x).
  void RotateRight();

  void FillRow(int row, int value);
  void ClearRow(int row) { FillRow(row, 0); }
  void FillColumn(int column, int value);
  void ClearColumn(int column) { FillColumn(column, 0); }
  void Fill(int value);

 private:
  bool IsColumnEmpty(int column) const;
  bool IsRowEmpty(int row) const;
  /// Keeps columns first to first + count - 1 of every row.
  void KeepColumns(int first, int count);
  /// Keeps rows first to first + count - 1.
  void KeepRows(int first, int count);
  template <class Destination>
  void Rotate(Destination destination);
};
