/*
 * Checks how a DotMatrixText lays out, renders and scrolls its text on a 110 by 9 field, along
 * with the timer requests it makes. The test calls OnScrollTimer itself, so it controls every
 * step, and the fake timer only records starts, stops and the interval. Expected fields are built
 * on their own by pasting the text matrix into a blank field at a position, then compared with the
 * content's field. Horizontal scrolls begin just outside the field and wrap after a full cycle;
 * vertical steps rebuild the whole field.
 */
#include "ledpanel/dot_matrix_text.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "ledpanel/tests/fake_scroll_timer.h"
#include "ledpanel/tests/matrix_builders.h"

using ledpanel_testing::Rows;
using ledpanel_testing::ToRows;

namespace {

constexpr int FieldWidth = 110;
constexpr int FieldHeight = 9;
const wxString DateText = "00/00/00 00:00:00";  // 93 x 7 in the small font, 113 x 7 wide

class DotMatrixTextTest : public testing::Test {
 protected:
  DotMatrixTextTest() { content.SetFieldSize(FieldWidth, FieldHeight); }

  /// The field as it shows the text alone at pos.
  Rows TextAt(TextPosition pos) const {
    // A blank field with the text pasted at pos gives a picture that does not depend on how the
    // content shifts its own field; PasteAt clips whatever falls outside 110 by 9.
    MatrixObject field(nullptr, FieldWidth, FieldHeight);
    field.PasteAt(pos.x, pos.y, content.GetTextMatrix());
    return ToRows(field);
  }
  Rows Blank() const { return ToRows(MatrixObject(nullptr, FieldWidth, FieldHeight)); }
  Rows Field() const { return ToRows(content.GetField()); }
  void Steps(int count) {
    // ASSERT_TRUE returns from Steps at the first event that reports no step and skips the rest;
    // the failure is still recorded for the test.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(content.OnScrollTimer());
  }
  // Speed and direction are set before SetText, so the text is placed at the scroll's entry
  // position rather than centred.
  void StartScroll(int direction) {
    content.SetScrollSpeed(120);
    content.SetScrollDirection(direction);
    content.SetText(DateText, wxALIGN_CENTER);
  }
  int TextWidth() const { return content.GetTextMatrix().GetWidth(); }
  int TextHeight() const { return content.GetTextMatrix().GetHeight(); }
  /// Text column `column` as it should show in a field column, rows shifted by the text's y.
  Rows TextColumnAt(int column, int fieldColumn) const {
    // Copies a single text column into fieldColumn at the text's current y; this is the picture
    // after the first left step, when one column has entered.
    MatrixObject field(nullptr, FieldWidth, FieldHeight);
    for (int row = 0; row < TextHeight(); ++row)
      field.SetCell(fieldColumn, content.GetTextPosition().y + row,
                    content.GetTextMatrix().GetCell(column, row));
    return ToRows(field);
  }

  // timer is declared before content, which is built from it, so the timer is constructed first
  // and destroyed last.
  ledpanel_testing::FakeScrollTimer timer;
  DotMatrixText content{timer};
};

}  // namespace

TEST_F(DotMatrixTextTest, places_the_text_by_alignment_and_padding) {
  struct Case {
    bool wide;
    int flags;
    TextPosition expected;
  };
  // Small text is 93 by 7: centred x = (110 − 93) / 2 = 8 and y = (9 − 7) / 2 = 1, right x = 110 −
  // 93 − 1 = 16, left x = 1, bottom y = 9 − 7 = 2; wide text, 113 wide, centres at −1.
  const Case cases[] = {
      {false, wxALIGN_CENTER, {8, 1}}, {false, wxALIGN_RIGHT, {16, 0}}, {false, 0, {1, 0}},
      {false, wxALIGN_BOTTOM, {1, 2}}, {true, wxALIGN_CENTER, {-1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << (c.wide ? " wide" : " small"));
    if (c.wide)
      content.SetFontTypeWide();
    else
      content.SetFontTypeSmall();
    // The cases share one content, so each SetText renders again with the font that case has just
    // chosen.
    content.SetText(DateText, c.flags);
    EXPECT_EQ(content.GetTextPosition(), c.expected);
    EXPECT_EQ(Field(), TextAt(c.expected));
  }
}

TEST_F(DotMatrixTextTest, paddings_apply_to_left_and_right_aligned_text_only) {
  content.SetText(DateText, 0);
  content.SetTextPaddingLeft(4);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{4, 0}));
  content.SetTextAlign(wxALIGN_RIGHT);
  content.SetTextPaddingRight(3);
  // Left padding 4 puts x at 4; right padding 3 gives 110 − 93 − 3 = 14.
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth - 93 - 3, 0}));
  EXPECT_EQ(Field(), TextAt(content.GetTextPosition()));
  content.SetTextAlign(wxALIGN_CENTER);
  // Centring ignores both paddings and goes back to (8, 1).
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{8, 1}));
}

TEST_F(DotMatrixTextTest, realigning_moves_the_block_but_keeps_its_line_alignment) {
  content.SetText("00:00\n0", wxALIGN_CENTRE_HORIZONTAL);
  const Rows centredBlock = ToRows(content.GetTextMatrix());
  content.SetTextAlign(wxALIGN_RIGHT);
  // SetTextAlign moves the block without rendering it again, so the short line stays centred under
  // the long one.
  EXPECT_EQ(ToRows(content.GetTextMatrix()), centredBlock);
  EXPECT_EQ(content.GetTextPosition().x, FieldWidth - TextWidth() - 1);
  EXPECT_EQ(Field(), TextAt(content.GetTextPosition()));
  content.Reset();
  EXPECT_NE(ToRows(content.GetTextMatrix()), centredBlock);
}

TEST_F(DotMatrixTextTest, an_empty_text_changes_nothing) {
  content.SetText(DateText, wxALIGN_CENTER);
  const Rows before = Field();
  // An empty text is ignored whatever the flags, so the text, the alignment and the field all stay
  // as they were.
  content.SetText("", wxALIGN_RIGHT);
  content.SetText("", -1);
  EXPECT_EQ(content.GetText(), DateText);
  EXPECT_EQ(content.GetTextAlign(), wxALIGN_CENTER);
  EXPECT_EQ(Field(), before);

  DotMatrixText fresh(timer);
  fresh.SetFieldSize(FieldWidth, FieldHeight);
  fresh.Reset();
  EXPECT_TRUE(fresh.GetText().empty());
}

TEST_F(DotMatrixTextTest, a_text_without_ink_blanks_the_field_and_keeps_the_position) {
  content.SetText(DateText, wxALIGN_CENTER);
  // Spaces light no cells; the field goes blank and, because -1 keeps the centre alignment, the
  // position stays (8, 1).
  content.SetText("   ", -1);
  EXPECT_EQ(Field(), Blank());
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{8, 1}));
  content.SetScrollSpeed(50);
  content.SetScrollDirection(ScrollDirLeft);
  // Steps over a blank text still report a step, which Steps asserts, and the field stays blank.
  Steps(3);
  EXPECT_EQ(Field(), Blank());
}

TEST_F(DotMatrixTextTest, unchanged_letter_space_or_font_renders_nothing) {
  content.SetText(DateText, wxALIGN_CENTER);
  // Clear blanks the field, so any render that follows would show; a letter space and font that
  // are already set leave it blank.
  content.Clear();
  content.SetLetterSpace(1);
  content.SetFontTypeSmall();
  EXPECT_EQ(Field(), Blank());

  content.SetLetterSpace(-2);  // counts as 0
  EXPECT_EQ(content.GetLetterSpace(), 0);
  // The 17 characters have 16 gaps; cutting each gap from 1 to 0 takes 16 columns from 93, leaving
  // 77.
  EXPECT_EQ(TextWidth(), 93 - 16);
  content.SetLetterSpace(-5);
  content.Clear();
  // -5 was already taken as 0, so setting 0 is no change and the cleared field stays blank.
  content.SetLetterSpace(0);
  EXPECT_EQ(Field(), Blank());
  content.SetFontTypeWide();
  EXPECT_FALSE(content.IsFontTypeSmall());
  EXPECT_EQ(Field(), TextAt(content.GetTextPosition()));
}

TEST_F(DotMatrixTextTest, the_timer_runs_only_with_a_speed_and_a_direction) {
  content.SetScrollDirection(ScrollDirLeft);
  content.SetScrollSpeed(0);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(timer.starts, 0);
  content.SetScrollSpeed(120);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 120);
  content.SetScrollDirection(ScrollDirNone);
  EXPECT_FALSE(timer.running);
  content.SetScrollDirection(ScrollDirUp);
  // A negative speed counts as no speed, so the timer stays stopped even though a direction is
  // set.
  content.SetScrollSpeed(-5);
  EXPECT_FALSE(timer.running);
}

TEST_F(DotMatrixTextTest, a_paused_scroll_stands_with_its_timer_until_resumed) {
  StartScroll(ScrollDirLeft);
  Steps(3);
  const TextPosition standing = content.GetTextPosition();
  content.SetScrollPaused(true);
  EXPECT_FALSE(timer.running);
  // Pausing stops the timer, and an event that still arrives returns false without moving the
  // text.
  EXPECT_FALSE(content.OnScrollTimer()) << "a late event moves nothing";
  content.SetScrollSpeed(100);
  content.SetScrollDirection(ScrollDirLeft);
  EXPECT_FALSE(timer.running) << "new settings while paused";
  EXPECT_EQ(content.GetTextPosition(), standing);
  content.SetScrollPaused(false);
  EXPECT_TRUE(timer.running);
  // Settings made while paused are kept without starting the timer; resuming starts it with the
  // latest interval, 100.
  EXPECT_EQ(timer.interval, 100);
  Steps(1);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{standing.x - 1, standing.y}));
}

// Also just past a horizontal wrap, where the field is not the text at its position.
TEST_F(DotMatrixTextTest, shown_as_another_it_goes_on_from_what_that_one_showed) {
  // 7 is an early step; 110 + 93 = 203 steps is the wrap step of a left scroll, where x is back at
  // 110 but the field still shows the text's last column.
  for (const int steps : {7, FieldWidth + 93}) {
    SCOPED_TRACE(steps);
    StartScroll(ScrollDirLeft);
    Steps(steps);
    ledpanel_testing::FakeScrollTimer otherTimer;
    DotMatrixText other{otherTimer};
    other.SetFieldSize(FieldWidth, FieldHeight);
    other.SetScrollSpeed(120);
    other.SetScrollDirection(ScrollDirLeft);
    other.SetText("Another text", wxALIGN_LEFT);
    other.ShowAs(content);
    EXPECT_EQ(other.GetText(), content.GetText());
    EXPECT_EQ(other.GetTextPosition(), content.GetTextPosition());
    EXPECT_EQ(ToRows(other.GetField()), Field());
    // After ShowAs, the two contents step in lockstep, including the step that leaves the wrap.
    for (int step = 0; step < 3; ++step) {
      ASSERT_TRUE(other.OnScrollTimer());
      Steps(1);
      EXPECT_EQ(ToRows(other.GetField()), Field()) << "step " << step;
    }
  }
}

TEST_F(DotMatrixTextTest, timer_events_without_a_step_do_not_touch_the_timer) {
  content.SetScrollDirection(ScrollDirLeft);
  content.SetScrollSpeed(120);
  EXPECT_FALSE(content.OnScrollTimer());  // no text yet
  EXPECT_TRUE(timer.running);

  content.SetText(DateText, wxALIGN_CENTER);
  // With direction 7 the timer keeps running until the next event, which steps nothing and stops
  // it; the text stays at the left entry x of 110.
  content.SetScrollDirection(7);
  EXPECT_TRUE(timer.running);
  EXPECT_FALSE(content.OnScrollTimer());  // stops, stays stopped
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
}

TEST_F(DotMatrixTextTest, scrolling_left_enters_from_the_right_and_wraps_after_a_full_cycle) {
  StartScroll(ScrollDirLeft);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
  EXPECT_EQ(Field(), Blank());
  Steps(1);
  EXPECT_EQ(Field(), TextColumnAt(0, FieldWidth - 1));
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 120);
  const Rows firstStep = Field();
  Steps(1);
  EXPECT_EQ(Field(), TextAt({FieldWidth - 2, 1}));

  // 1 + 1 + 200 = 202 steps leave x at 110 − 202 = −92, where only the text's last column shows,
  // in field column 0.
  Steps(FieldWidth + TextWidth() - 3);
  const Rows lastColumn = TextAt({-TextWidth() + 1, 1});
  EXPECT_EQ(Field(), lastColumn);
  Steps(1);  // the wrap: the field stands still
  // The wrap step resets x to 110 and leaves the field as it was, so the next step repeats the
  // first step of the cycle.
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
  EXPECT_EQ(Field(), lastColumn);
  Steps(1);
  EXPECT_EQ(Field(), firstStep);
}

TEST_F(DotMatrixTextTest, scrolling_right_enters_from_the_left) {
  StartScroll(ScrollDirRight);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{-93, 1}));
  EXPECT_EQ(Field(), Blank());
  Steps(1);
  EXPECT_EQ(Field(), TextAt({-92, 1}));
  Steps(1);
  EXPECT_EQ(Field(), TextAt({-91, 1}));
  // 202 steps bring x to 109, with column 0 showing in field column 109; step 203 wraps x to −93
  // while the field stands still.
  Steps(FieldWidth + 93 - 2);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{-93, 1}));
  EXPECT_EQ(Field(), TextColumnAt(0, FieldWidth - 1));
}

TEST_F(DotMatrixTextTest, vertical_scrolling_rebuilds_the_field_and_blanks_at_the_wrap) {
  // Up starts at y = 9, just below the field, and moves to 8; down starts one text height above,
  // at −7, and moves to −6.
  for (const auto& [direction, start, first] :
       {std::tuple{ScrollDirUp, 9, 8}, {ScrollDirDown, -7, -6}}) {
    SCOPED_TRACE(direction);
    StartScroll(direction);
    EXPECT_EQ(content.GetTextPosition(), (TextPosition{8, start}));
    EXPECT_EQ(Field(), Blank());
    Steps(1);
    EXPECT_EQ(Field(), TextAt({8, first}));
    // This is 16 steps in all: up reaches −6 and down reaches 8, the last visible rows, and the
    // 16th step wraps the position and blanks the field.
    Steps(FieldHeight + TextHeight() - 1);
    EXPECT_EQ(content.GetTextPosition(), (TextPosition{8, start}));
    EXPECT_EQ(Field(), Blank());
    Steps(1);
    EXPECT_EQ(Field(), TextAt({8, first}));
  }
}

TEST_F(DotMatrixTextTest, a_new_direction_scrolls_on_from_where_the_text_stands) {
  content.SetText(DateText, wxALIGN_CENTER);
  content.SetScrollSpeed(120);
  content.SetScrollDirection(ScrollDirLeft);
  // Setting a direction leaves the text where SetText centred it, so the scroll continues from (8,
  // 1).
  EXPECT_EQ(Field(), TextAt({8, 1}));
  Steps(2);
  EXPECT_EQ(Field(), TextAt({6, 1}));
  content.SetScrollDirection(ScrollDirNone);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(Field(), TextAt({6, 1}));

  content.SetScrollDirection(ScrollDirLeft);
  content.SetText(DateText, -1);  // back to the start of the scroll
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
}

TEST_F(DotMatrixTextTest, clear_lasts_until_the_next_step) {
  StartScroll(ScrollDirUp);
  Steps(3);
  content.Clear();
  EXPECT_EQ(Field(), Blank());
  // After three up steps y = 6; a vertical step rebuilds the whole field, so one step after Clear
  // shows the full text at y = 5.
  Steps(1);
  EXPECT_EQ(Field(), TextAt({8, 5}));

  StartScroll(ScrollDirLeft);
  Steps(10);
  content.Clear();
  // Horizontal steps shift the field they already hold and draw only the entering column, so the
  // cleared part stays blank.
  Steps(2);
  // Only the two columns that entered after the clear show.
  Rows expected = TextAt(content.GetTextPosition());
  for (auto& row : expected)
    for (int column = 0; column < FieldWidth - 2; ++column)
      row[static_cast<std::size_t>(column)] = 0;
  EXPECT_EQ(Field(), expected);
}

TEST_F(DotMatrixTextTest, a_renewed_text_keeps_its_scroll_position_and_scrolls_on) {
  const wxString nextSecond = "00/00/00 00:00:01";
  for (const auto& [direction, step] : {std::tuple{ScrollDirUp, TextPosition{0, -1}},
                                        {ScrollDirDown, {0, 1}},
                                        {ScrollDirLeft, {-1, 0}},
                                        {ScrollDirRight, {1, 0}}}) {
    SCOPED_TRACE(direction);
    StartScroll(direction);
    Steps(5);
    const TextPosition standing = content.GetTextPosition();
    // RenewText swaps the text in place of the old one at the standing position, without
    // restarting the scroll, and redraws the field there.
    content.RenewText(nextSecond, wxALIGN_CENTER);
    EXPECT_EQ(content.GetText(), nextSecond);
    EXPECT_EQ(content.GetTextPosition(), standing);
    EXPECT_EQ(Field(), TextAt(standing));
    const Rows renewed = Field();
    Steps(1);
    const TextPosition moved{standing.x + step.x, standing.y + step.y};
    EXPECT_EQ(content.GetTextPosition(), moved);
    EXPECT_EQ(Field(), TextAt(moved));
    EXPECT_NE(Field(), renewed);
  }
}

TEST_F(DotMatrixTextTest, a_renewed_text_leaves_the_standing_step_of_a_horizontal_wrap) {
  StartScroll(ScrollDirLeft);
  Steps(FieldWidth + TextWidth() - 1);
  const Rows lastColumn = TextAt({-TextWidth() + 1, 1});
  Steps(1);  // the wrap
  ASSERT_EQ(Field(), lastColumn);
  // Renewing on the wrap step leaves the field and the entry x of 110 as they are, so the next
  // step is the usual first column.
  content.RenewText(DateText, wxALIGN_CENTER);
  EXPECT_EQ(Field(), lastColumn);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
  Steps(1);
  EXPECT_EQ(Field(), TextColumnAt(0, FieldWidth - 1));
}

TEST_F(DotMatrixTextTest, the_first_renewed_text_is_placed_as_set_text_places_it) {
  content.SetScrollSpeed(120);
  content.SetScrollDirection(ScrollDirLeft);
  // With no earlier text, RenewText places the text at the left entry x of 110, just as SetText
  // would.
  content.RenewText(DateText, wxALIGN_CENTER);
  EXPECT_EQ(content.GetTextPosition(), (TextPosition{FieldWidth, 1}));
  content.RenewText("", wxALIGN_CENTER);
  EXPECT_EQ(content.GetText(), DateText);
}
