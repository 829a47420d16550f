#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ledpanel/led_look.h"
#include "ledpanel/matrix_object.h"

/// What turns the picture of the field last shown into the picture of the next one.
struct LedPictureUpdate {
  enum class Kind { Nothing, Whole, Patch };
  Kind kind = Kind::Nothing;
  /// A patch first moves the kept picture by this many cells, each -1, 0 or 1...
  int shiftColumns = 0;
  int shiftRows = 0;
  /// ...and then draws these blocks of the new field over it.
  std::vector<CellBlock> blocks;
};

/// Remembers which LEDs the picture shows and plans the cheapest way to the next field:
/// a scroll step moves the kept picture by one cell and draws what enters, a new text
/// draws the columns that differ, and only a new look or a field that changed nearly
/// everywhere is drawn whole.
class LedPicturePlanner {
 public:
  /// What to draw so that the picture shows field with look; from then on it shows them.
  /// The update stays valid until the next call.
  const LedPictureUpdate& Plan(const MatrixObject& field, const LedLook& look);
  /// The picture is lost (new LED images, say): the next plan draws it whole.
  void Forget() { m_known = false; }

 private:
  struct Choice {
    double cost = 0;
    int shiftColumns = 0;
    int shiftRows = 0;
    bool exactMove = false;  // the field moved whole: only what enters is new
  };
  Choice Best();
  /// True when the next field is the shown one moved by the shift, but for what enters.
  bool MovesExactly(int shiftColumns, int shiftRows) const;
  /// The column or row that a move by the shift uncovers.
  CellBlock Entering(int shiftColumns, int shiftRows) const;
  double BlockCost(const CellBlock& block) const;
  int MostDifferingInARow() const;
  /// Marks the columns and rows in which the next field differs from the shown one moved by
  /// (shiftColumns, shiftRows); cells that nothing moves onto differ.
  void MarkChanges(int shiftColumns, int shiftRows);
  Choice Cheapest(int shiftColumns, int shiftRows);
  /// The blocks that cover the marks: rows for a move up or down, columns otherwise.
  template <class Visit>
  void ForEachBlock(bool byRows, Visit visit) const;
  void AddBlocks(const Choice& choice);

  bool m_known = false;
  LedLook m_look;
  int m_columns = 0;
  int m_rows = 0;
  std::vector<std::uint8_t> m_shown;  // 1 for every lit LED, row by row
  std::vector<std::uint8_t> m_next;
  std::vector<std::uint8_t> m_columnChanged;
  std::vector<std::uint8_t> m_rowChanged;
  std::pair<int, int> m_marked;  // the shift the marks were made for
  LedPictureUpdate m_update;
};
