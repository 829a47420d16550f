#include "ledpanel/led_picture_planner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Costs in panel-sized blits, as the toolkit measures them: each drawing call costs about
// half a blit whatever it draws, and the pixels of a whole panel about half a blit more.
constexpr double CallCost = 0.45;
constexpr double PanelPixelsCost = 0.6;
// A block not drawn before is composed and handed to the toolkit first, which costs about
// eight blits for the pixels of a whole panel; the wider a block, the likelier that is.
constexpr double BlockPanelPixelsCost = PanelPixelsCost + 8;
// Composing the whole picture and handing it to the toolkit.
constexpr double WholeCost = 11;

// Moving the kept picture by one cell.
constexpr double MoveCost = CallCost + PanelPixelsCost;
constexpr int Moves[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void ReadLitCells(const MatrixObject& field, std::vector<std::uint8_t>& lit) {
  const int length = field.GetLength();
  lit.resize(static_cast<std::size_t>(length));
  const std::int8_t* __restrict cells = field.GetData();
  std::uint8_t* __restrict out = lit.data();
  // IsLitCell in byte arithmetic, so that it runs many cells at a time: 1 to 7 become 0 to 6.
  for (int i = 0; i < length; ++i)
    out[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(cells[i]) - 1) < 7;
}

/// Calls visit(start, length) for every run of changed lines, joining runs that fewer than
/// maxGap + 1 unchanged lines part.
template <class Visit>
void ForEachRun(const std::vector<std::uint8_t>& changed, int maxGap, Visit visit) {
  const int count = static_cast<int>(changed.size());
  for (int start = 0;;) {
    while (start < count && !changed[static_cast<std::size_t>(start)]) ++start;
    if (start == count) return;
    int end = start + 1;
    for (int at = end; at < count && at - end <= maxGap; ++at)
      if (changed[static_cast<std::size_t>(at)]) end = at + 1;
    visit(start, end - start);
    start = end;
  }
}

}  // namespace

const LedPictureUpdate& LedPicturePlanner::Plan(const MatrixObject& field, const LedLook& look) {
  m_update.blocks.clear();
  m_update.shiftColumns = m_update.shiftRows = 0;
  ReadLitCells(field, m_next);
  const bool sameShape =
      m_known && look == m_look && field.GetWidth() == m_columns && field.GetHeight() == m_rows;
  m_look = look;
  m_columns = field.GetWidth();
  m_rows = field.GetHeight();
  m_known = true;
  if (sameShape && m_next == m_shown) {
    m_update.kind = LedPictureUpdate::Kind::Nothing;
    return m_update;
  }
  m_update.kind = LedPictureUpdate::Kind::Whole;
  if (sameShape && !m_next.empty()) {
    const Choice best = Best();
    if (best.cost < WholeCost) {
      m_update.kind = LedPictureUpdate::Kind::Patch;
      AddBlocks(best);
    }
  }
  m_shown.swap(m_next);
  return m_update;
}

LedPicturePlanner::Choice LedPicturePlanner::Best() {
  Choice best{WholeCost};
  // A scroll step moves the whole field by one cell, which whole rows alike tell.
  for (const auto& [columns, rows] : Moves)
    if (MovesExactly(columns, rows)) {
      best = {MoveCost + BlockCost(Entering(columns, rows)), columns, rows, true};
      break;
    }
  // Standing still draws at least as many columns as one row has differing cells.
  if (!best.exactMove || BlockCost({0, 0, MostDifferingInARow(), m_rows}) < best.cost) {
    const Choice standing = Cheapest(0, 0);
    if (standing.cost < best.cost) best = standing;
  }
  if (best.exactMove) return best;
  // Some other change came with a move: each move is weighed in full, unless even the line it
  // uncovers and one more line next to it would cost more.
  for (const auto& [columns, rows] : Moves) {
    const CellBlock twoLines =
        columns != 0 ? CellBlock{0, 0, 2, m_rows} : CellBlock{0, 0, m_columns, 2};
    if (best.cost <= MoveCost + BlockCost(twoLines)) continue;
    const Choice choice = Cheapest(columns, rows);
    if (choice.cost < best.cost) best = choice;
  }
  return best;
}

int LedPicturePlanner::MostDifferingInARow() const {
  // Counted in bytes, a stretch of columns at a time, so that the count runs many cells at once.
  constexpr int Stretch = 255;
  int most = 0;
  for (int row = 0; row < m_rows; ++row) {
    const std::uint8_t* __restrict next = &m_next[static_cast<std::size_t>(row) * m_columns];
    const std::uint8_t* __restrict shown = &m_shown[static_cast<std::size_t>(row) * m_columns];
    int differing = 0;
    for (int start = 0; start < m_columns; start += Stretch) {
      const int end = std::min(m_columns, start + Stretch);
      std::uint8_t stretch = 0;
      for (int column = start; column < end; ++column) stretch += next[column] != shown[column];
      differing += stretch;
    }
    most = std::max(most, differing);
  }
  return most;
}

bool LedPicturePlanner::MovesExactly(int shiftColumns, int shiftRows) const {
  const std::size_t kept = static_cast<std::size_t>(m_columns - std::abs(shiftColumns));
  for (int row = 0; row < m_rows; ++row) {
    const int from = row - shiftRows;
    if (from < 0 || from >= m_rows) continue;  // the row that enters
    const std::uint8_t* next =
        &m_next[static_cast<std::size_t>(row) * m_columns + std::max(shiftColumns, 0)];
    const std::uint8_t* shown =
        &m_shown[static_cast<std::size_t>(from) * m_columns + std::max(-shiftColumns, 0)];
    if (std::memcmp(next, shown, kept) != 0) return false;
  }
  return true;
}

CellBlock LedPicturePlanner::Entering(int shiftColumns, int shiftRows) const {
  if (shiftColumns < 0) return {m_columns - 1, 0, 1, m_rows};
  if (shiftColumns > 0) return {0, 0, 1, m_rows};
  if (shiftRows < 0) return {0, m_rows - 1, m_columns, 1};
  return {0, 0, m_columns, 1};
}

double LedPicturePlanner::BlockCost(const CellBlock& block) const {
  return CallCost + BlockPanelPixelsCost * block.columns * block.rows /
                        (static_cast<double>(m_columns) * m_rows);
}

void LedPicturePlanner::MarkChanges(int shiftColumns, int shiftRows) {
  m_marked = {shiftColumns, shiftRows};
  m_columnChanged.assign(static_cast<std::size_t>(m_columns), 0);
  m_rowChanged.assign(static_cast<std::size_t>(m_rows), 0);
  // Columns first to end - 1 have a shown column to come from.
  const int first = std::max(0, shiftColumns);
  const int end = std::min(m_columns, m_columns + shiftColumns);
  for (int row = 0; row < m_rows; ++row) {
    const int from = row - shiftRows;
    if (from < 0 || from >= m_rows || first >= end) {
      m_rowChanged[static_cast<std::size_t>(row)] = 1;
      std::fill(m_columnChanged.begin(), m_columnChanged.end(), 1);
      continue;
    }
    // Plain pointers that alias nothing, so that the loop runs many cells at a time.
    const std::uint8_t* __restrict next = &m_next[static_cast<std::size_t>(row) * m_columns];
    const std::uint8_t* __restrict shown = &m_shown[static_cast<std::size_t>(from) * m_columns];
    std::uint8_t* __restrict changed = m_columnChanged.data();
    std::uint8_t any = 0;
    for (int column = first; column < end; ++column) {
      const std::uint8_t differs = next[column] != shown[column - shiftColumns];
      changed[column] |= differs;
      any |= differs;
    }
    m_rowChanged[static_cast<std::size_t>(row)] = any;
  }
  if (first > 0 || end < m_columns) {
    std::fill(m_columnChanged.begin(), m_columnChanged.begin() + std::min(first, m_columns), 1);
    std::fill(m_columnChanged.begin() + std::max(end, 0), m_columnChanged.end(), 1);
    std::fill(m_rowChanged.begin(), m_rowChanged.end(), 1);
  }
}

template <class Visit>
void LedPicturePlanner::ForEachBlock(bool byRows, Visit visit) const {
  // Lines between two blocks are drawn again with them when that is cheaper than a call.
  const int lines = byRows ? m_rows : m_columns;
  const double lineCost = BlockPanelPixelsCost / lines;
  const int maxGap = static_cast<int>(CallCost / lineCost);
  if (byRows)
    ForEachRun(m_rowChanged, maxGap, [&](int start, int length) {
      visit(CellBlock{0, start, m_columns, length});
    });
  else
    ForEachRun(m_columnChanged, maxGap, [&](int start, int length) {
      visit(CellBlock{start, 0, length, m_rows});
    });
}

// Blocks run across the way the content moves: the columns a text or a sideways scroll
// changes, the rows an upward or downward scroll brings in. Such blocks come back as the
// same glyphs and rows come back, so they are mostly drawn already.
LedPicturePlanner::Choice LedPicturePlanner::Cheapest(int shiftColumns, int shiftRows) {
  MarkChanges(shiftColumns, shiftRows);
  double cost = shiftColumns != 0 || shiftRows != 0 ? MoveCost : 0;
  ForEachBlock(shiftRows != 0, [&](const CellBlock& block) { cost += BlockCost(block); });
  return {cost, shiftColumns, shiftRows};
}

void LedPicturePlanner::AddBlocks(const Choice& choice) {
  m_update.shiftColumns = choice.shiftColumns;
  m_update.shiftRows = choice.shiftRows;
  if (choice.exactMove) {
    m_update.blocks.push_back(Entering(choice.shiftColumns, choice.shiftRows));
    return;
  }
  if (m_marked != std::pair{choice.shiftColumns, choice.shiftRows})
    MarkChanges(choice.shiftColumns, choice.shiftRows);
  ForEachBlock(choice.shiftRows != 0,
               [this](const CellBlock& block) { m_update.blocks.push_back(block); });
}
