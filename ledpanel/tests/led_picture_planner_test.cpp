/*
 * Checks that LedPicturePlanner turns each new field into the least update that still shows it
 * exactly. An update is Whole, Nothing, or a Patch that shifts the shown LEDs by whole cells and
 * then redraws blocks. PictureModel replays each update over the LEDs it last held and marks
 * anything a shift uncovers as garbage. Paint then compares the model with the field, so any block
 * the planner leaves out shows as a mismatch.
 */
#include "ledpanel/led_picture_planner.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <vector>

#include "ledpanel/dot_matrix_text.h"
#include "ledpanel/tests/fake_scroll_timer.h"
#include "ledpanel/tests/matrix_builders.h"

namespace {

using Kind = LedPictureUpdate::Kind;

constexpr LedLook Plain{0, false, true, Rgb{0, 0, 0}};
constexpr int FieldWidth = 110;
constexpr int FieldHeight = 9;

/// The LEDs a picture shows, as the planner's updates leave them: what a move uncovers is
/// garbage until a block is drawn over it.
class PictureModel {
 public:
  // Garbage is neither 0 nor 1, so an uncovered LED matches the expected picture only after a
  // block draws over it.
  static constexpr int Garbage = 2;

  void Apply(const LedPictureUpdate& update, const MatrixObject& field) {
    const int width = field.GetWidth();
    const int height = field.GetHeight();
    if (update.kind == Kind::Whole) {
      m_width = width;
      m_height = height;
      m_leds.assign(static_cast<std::size_t>(width * height), Garbage);
      Draw({0, 0, width, height}, field);
      return;
    }
    if (update.kind == Kind::Nothing) return;
    // Each LED comes from shiftColumns and shiftRows cells back; with shiftColumns −1, LED x takes
    // the one at x + 1 and column 109 becomes garbage.
    std::vector<int> moved(m_leds.size(), Garbage);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int fromX = x - update.shiftColumns;
        const int fromY = y - update.shiftRows;
        if (fromX >= 0 && fromX < width && fromY >= 0 && fromY < height)
          moved[Index(x, y)] = m_leds[Index(fromX, fromY)];
      }
    m_leds = moved;
    for (const CellBlock& block : update.blocks) Draw(block, field);
  }

  /// The field's cells as LEDs: 1 lit, 0 unlit.
  std::vector<int> Expected(const MatrixObject& field) const {
    std::vector<int> leds;
    for (int i = 0; i < field.GetLength(); ++i) leds.push_back(IsLitCell(field.GetCellAt(i)));
    return leds;
  }
  const std::vector<int>& Shown() const { return m_leds; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }
  // The asserts return from Draw only, leaving the block as garbage, so the comparison in Paint
  // fails as well.
  void Draw(const CellBlock& block, const MatrixObject& field) {
    ASSERT_GE(block.column, 0);
    ASSERT_GE(block.row, 0);
    ASSERT_LE(block.column + block.columns, m_width);
    ASSERT_LE(block.row + block.rows, m_height);
    for (int y = block.row; y < block.row + block.rows; ++y)
      for (int x = block.column; x < block.column + block.columns; ++x)
        m_leds[Index(x, y)] = IsLitCell(field.GetCell(x, y));
  }

  int m_width = 0;
  int m_height = 0;
  std::vector<int> m_leds;
};

class LedPicturePlannerTest : public testing::Test {
 protected:
  LedPicturePlannerTest() { content.SetFieldSize(FieldWidth, FieldHeight); }

  /// Plans the content's field as a paint would and checks that the update shows it exactly.
  const LedPictureUpdate& Paint() {
    const LedPictureUpdate& update = planner.Plan(content.GetField(), Plain);
    model.Apply(update, content.GetField());
    EXPECT_EQ(model.Shown(), model.Expected(content.GetField()));
    return update;
  }

  ledpanel_testing::FakeScrollTimer timer;
  DotMatrixText content{timer};
  LedPicturePlanner planner;
  PictureModel model;
};

}  // namespace

TEST(led_picture_planner, plans_again_only_when_what_it_shows_changes) {
  LedPicturePlanner planner;
  auto field = ledpanel_testing::FromRows({{0, 0, 0}, {0, 0, 0}});
  // The first plan is Whole and an identical field then needs Nothing.
  EXPECT_EQ(planner.Plan(field, Plain).kind, Kind::Whole);
  EXPECT_EQ(planner.Plan(field, Plain).kind, Kind::Nothing);

  field.SetCell(2, 1, 1);
  EXPECT_EQ(planner.Plan(field, Plain).kind, Kind::Patch);
  // Cells that show the same LED are the same picture.
  field.SetCell(2, 1, 7);
  field.SetCell(0, 0, 8);
  field.SetCell(1, 0, -1);
  // 7 lights like 1, and 8 and -1 stay dark like 0, so the planner sees no change.
  EXPECT_EQ(planner.Plan(field, Plain).kind, Kind::Nothing);

  const LedLook looks[] = {{0, true, true, Rgb{0, 0, 0}},
                           {0, true, false, Rgb{0, 0, 0}},
                           {0, true, false, Rgb{1, 2, 3}},
                           {1, true, false, Rgb{1, 2, 3}}};
  for (const LedLook& look : looks) {
    SCOPED_TRACE(testing::Message() << "padding " << look.padding << " inverted " << look.inverted
                                    << " inactive " << look.showInactive);
    // Each change of padding, inversion, inactive display or background redraws the whole picture
    // once.
    EXPECT_EQ(planner.Plan(field, look).kind, Kind::Whole);
    EXPECT_EQ(planner.Plan(field, look).kind, Kind::Nothing);
  }
  planner.Forget();
  EXPECT_EQ(planner.Plan(field, looks[3]).kind, Kind::Whole);
  // After Forget, and again for a field of another size, the plan is Whole.
  EXPECT_EQ(planner.Plan(MatrixObject(nullptr, 2, 3), looks[3]).kind, Kind::Whole);
}

TEST_F(LedPicturePlannerTest, a_scroll_step_moves_the_picture_and_draws_what_enters) {
  struct Case {
    int direction;
    int shiftColumns;
    int shiftRows;
    CellBlock entering;
  };
  const Case cases[] = {
      {ScrollDirLeft, -1, 0, {FieldWidth - 1, 0, 1, FieldHeight}},
      {ScrollDirRight, 1, 0, {0, 0, 1, FieldHeight}},
      {ScrollDirUp, 0, -1, {0, FieldHeight - 1, FieldWidth, 1}},
      {ScrollDirDown, 0, 1, {0, 0, FieldWidth, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    content.SetText("00/00/03 12:00:59", wxALIGN_CENTER);
    content.SetScrollSpeed(120);
    content.SetScrollDirection(c.direction);
    Paint();
    // Steps into the middle of the scroll, where the text fills the field's edges.
    for (int step = 0; step < 40; ++step) {
      content.OnScrollTimer();
      Paint();
    }
    content.OnScrollTimer();
    const LedPictureUpdate& update = Paint();
    EXPECT_EQ(update.kind, Kind::Patch);
    EXPECT_EQ(update.shiftColumns, c.shiftColumns);
    EXPECT_EQ(update.shiftRows, c.shiftRows);
    // Expect one step to shift the picture by one cell and to redraw only the column or row that
    // enters, at the edge the text comes in from.
    EXPECT_EQ(update.blocks, std::vector<CellBlock>{c.entering});
    // Direction none stops the timer, so the next case's SetText centres the text again.
    content.SetScrollDirection(ScrollDirNone);
  }
}

TEST_F(LedPicturePlannerTest, a_new_digit_is_drawn_as_one_block_of_the_columns_that_differ) {
  content.SetText("00/00/03 12:00:59", wxALIGN_CENTER);
  Paint();
  const AdvancedMatrixObject before = content.GetField();
  content.SetText("00/00/03 12:00:58", wxALIGN_CENTER);
  const LedPictureUpdate& update = Paint();
  ASSERT_EQ(update.kind, Kind::Patch);
  EXPECT_EQ(update.shiftColumns, 0);
  EXPECT_EQ(update.shiftRows, 0);
  std::vector<int> differing;
  for (int column = 0; column < FieldWidth; ++column)
    for (int row = 0; row < FieldHeight; ++row)
      if (before.GetCell(column, row) != content.GetField().GetCell(column, row)) {
        differing.push_back(column);
        break;
      }
  // 9 and 8 differ in their first and last columns only; the three between come along.
  ASSERT_EQ(differing.size(), 2u);
  const int first = differing.front();
  EXPECT_EQ(update.blocks,
            (std::vector<CellBlock>{{first, 0, differing.back() - first + 1, FieldHeight}}));
}

TEST_F(LedPicturePlannerTest, a_text_that_moves_the_line_keeps_the_columns_that_only_move) {
  // A narrower 1 moves the centred line one column right, up to the seconds that change.
  content.SetText("00/00/03 22:00:20", wxALIGN_CENTER);
  Paint();
  content.SetText("00/00/03 22:00:19", wxALIGN_CENTER);
  const LedPictureUpdate& update = Paint();
  ASSERT_EQ(update.kind, Kind::Patch);
  EXPECT_EQ(update.shiftColumns, 1);
  int drawnColumns = 0;
  for (const CellBlock& block : update.blocks) drawnColumns += block.columns;
  EXPECT_LE(drawnColumns, 14);  // the two seconds' digits and the column the move uncovers
}

TEST_F(LedPicturePlannerTest, every_update_shows_the_field_through_scrolls_texts_and_clears) {
  const wxString texts[] = {
      "00/00/03 12:00:59", "00/00/03 12:00:19", "00/00/03 11:11:11", "Over", "   ", "00:00:00.0"};
  for (const bool wide : {false, true})
    for (const int direction :
         {ScrollDirNone, ScrollDirUp, ScrollDirDown, ScrollDirLeft, ScrollDirRight}) {
      SCOPED_TRACE(testing::Message() << "direction " << direction << (wide ? " wide" : ""));
      if (wide)
        content.SetFontTypeWide();
      else
        content.SetFontTypeSmall();
      content.SetScrollSpeed(120);
      content.SetScrollDirection(direction);
      content.SetText(texts[0], wxALIGN_CENTER);
      // 2 × (110 + 120) = 460 steps for each font and direction; renews, clears and right-aligned
      // SetText calls are mixed in at different periods.
      for (int step = 0; step < 2 * (FieldWidth + 120); ++step) {
        if (step % 7 == 3) content.RenewText(texts[(step / 7) % std::size(texts)], wxALIGN_CENTER);
        if (step % 61 == 5) content.Clear();
        if (step % 97 == 50) content.SetText(texts[step % std::size(texts)], wxALIGN_RIGHT);
        content.OnScrollTimer();
        Paint();
        // Returning at the first failure reports a broken plan once rather than at every later
        // step.
        if (testing::Test::HasFailure()) return;
      }
    }
}
