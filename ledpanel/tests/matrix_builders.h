#pragma once

#include <cstdint>
#include <vector>

#include "ledpanel/advanced_matrix_object.h"

namespace ledpanel_testing {

using Rows = std::vector<std::vector<int>>;

/// A matrix written as its rows.
inline AdvancedMatrixObject FromRows(const Rows& rows) {
  std::vector<std::int8_t> cells;
  for (const auto& row : rows)
    for (int cell : row) cells.push_back(static_cast<std::int8_t>(cell));
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  return AdvancedMatrixObject(cells.data(), width, static_cast<int>(rows.size()));
}

/// The cells of a matrix as rows, read through GetCell.
inline Rows ToRows(const MatrixObject& matrix) {
  Rows rows(static_cast<std::size_t>(matrix.GetHeight()));
  for (int y = 0; y < matrix.GetHeight(); ++y)
    for (int x = 0; x < matrix.GetWidth(); ++x)
      rows[static_cast<std::size_t>(y)].push_back(matrix.GetCell(x, y));
  return rows;
}

}  // namespace ledpanel_testing
