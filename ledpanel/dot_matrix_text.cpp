/*
 * Keeps a field of cells, the text rendered by its font into m_textMatrix, and the text's position
 * m_textPos. Text setters render the text (RenderText), and placement sets the start
 * (ResetTextPosition) then clears the field and pastes the text there (ShowTextAtPosition). Scroll
 * settings restart the injected ScrollTimer, and each firing calls OnScrollTimer, which stops the
 * timer, moves the text one cell and starts it again. Horizontal steps shift the field and copy in
 * only the entering column; vertical steps paste the whole text again.
 */
#include "ledpanel/dot_matrix_text.h"

#include <wx/defs.h>

DotMatrixText::DotMatrixText(ScrollTimer& timer) : m_scrollTimer(timer) {}

// The text is not placed again here, so the new field stays blank until the next placement.
void DotMatrixText::SetFieldSize(int columns, int rows) { m_field.Init(nullptr, columns, rows); }

void DotMatrixText::Clear() { m_field.ClearCells(); }

// Flags -1 keep the alignment; with no text yet, SetText returns at once and nothing changes.
void DotMatrixText::Reset() { SetText(m_text, -1); }

bool DotMatrixText::ScrollWanted() const {
  return m_scrollSpeed > 0 && m_scrollDirection != ScrollDirNone;
}

// Stopping first lets a new speed take effect and leaves the timer stopped when scrolling is
// paused or not wanted.
void DotMatrixText::RestartTimer() {
  m_scrollTimer.Stop();
  if (ScrollWanted() && !m_scrollPaused) m_scrollTimer.Start(m_scrollSpeed);
}

void DotMatrixText::SetScrollPaused(bool paused) {
  if (paused == m_scrollPaused) return;
  m_scrollPaused = paused;
  RestartTimer();
}

// Font, paddings and scroll settings are not copied, and the timer is not touched.
void DotMatrixText::ShowAs(const DotMatrixText& other) {
  m_align = other.m_align;
  m_text = other.m_text;
  m_textMatrix = other.m_textMatrix;
  m_textPos = other.m_textPos;
  m_field = other.m_field;
}

void DotMatrixText::SetScrollSpeed(int milliseconds) {
  m_scrollSpeed = milliseconds;
  RestartTimer();
}

void DotMatrixText::SetScrollDirection(int direction) {
  m_scrollDirection = direction;
  RestartTimer();
}

void DotMatrixText::SetTextAlign(int flags) {
  m_align = flags;
  PlaceText();
}

void DotMatrixText::SetText(const wxString& text, int flags) {
  if (text.empty()) return;
  RenderText(text, flags);
  PlaceText();
}

void DotMatrixText::RenewText(const wxString& text, int flags) {
  if (text.empty()) return;
  // With no earlier text the position was never set, so the text is placed in full.
  if (m_text.empty()) {
    SetText(text, flags);
    return;
  }
  RenderText(text, flags);
  // Just past its wrap a horizontal scroll stands still for a step, showing what
  // the field shows; everywhere else the field is the text at its position.
  if (!AtHorizontalWrap()) ShowTextAtPosition();
}

// True only in the step after a wrap. For example, with a 110-column field scrolling left, the
// wrap sets x to 110, which this tests.
bool DotMatrixText::AtHorizontalWrap() const {
  return (m_scrollDirection == ScrollDirLeft && m_textPos.x >= m_field.GetWidth()) ||
         (m_scrollDirection == ScrollDirRight && m_textPos.x + m_textMatrix.GetWidth() <= 0);
}

void DotMatrixText::RenderText(const wxString& text, int flags) {
  if (flags != -1) m_align = flags;
  m_text = text;
  // Centre wins over right for the lines; the block placement tests right first.
  const int lineAlignment = (m_align & wxALIGN_CENTRE_HORIZONTAL) ? LineAlignCentre
                            : (m_align & wxALIGN_RIGHT)           ? LineAlignRight
                                                                  : LineAlignLeft;
  const auto rendered = m_font.TextToMatrix(m_text, lineAlignment);
  // A text too large for the font to render leaves no cells, so ResetTextPosition keeps the old
  // position.
  if (rendered)
    m_textMatrix = *rendered;
  else
    m_textMatrix.ReleaseCells();
}

void DotMatrixText::SetTextPaddingLeft(int cells) {
  m_paddingLeft = cells;
  PlaceText();
}

void DotMatrixText::SetTextPaddingRight(int cells) {
  m_paddingRight = cells;
  PlaceText();
}

void DotMatrixText::SetLetterSpace(int cells) {
  const int previous = m_font.GetLetterSpace();
  m_font.SetLetterSpace(cells);
  // The font clamps negative values, so a value that clamps to the current space renders nothing
  // again.
  if (m_font.GetLetterSpace() != previous) Reset();
}

void DotMatrixText::SetFontTypeWide() {
  if (!IsFontTypeSmall()) return;
  m_font.SetFontType(FontTypeWide);
  Reset();
}

void DotMatrixText::SetFontTypeSmall() {
  if (IsFontTypeSmall()) return;
  m_font.SetFontType(FontTypeSmall);
  Reset();
}

void DotMatrixText::ResetTextPosition() {
  // Without cells the old position stays.
  if (!m_textMatrix.HasCells()) return;
  const int fieldWidth = m_field.GetWidth();
  const int fieldHeight = m_field.GetHeight();
  const int textWidth = m_textMatrix.GetWidth();
  const int textHeight = m_textMatrix.GetHeight();

  // For a 110-column field and a 50-column text, centre gives (110 - 50) / 2 = 30, and right with
  // padding 1 gives 110 - 50 - 1 = 59.
  if (m_scrollDirection == ScrollDirLeft)
    m_textPos.x = fieldWidth;
  else if (m_scrollDirection == ScrollDirRight)
    m_textPos.x = -textWidth;
  else if (m_align & wxALIGN_RIGHT)
    m_textPos.x = fieldWidth - textWidth - m_paddingRight;
  else if (m_align & wxALIGN_CENTRE_HORIZONTAL)
    m_textPos.x = (fieldWidth - textWidth) / 2;
  else
    m_textPos.x = m_paddingLeft;

  if (m_scrollDirection == ScrollDirUp)
    m_textPos.y = fieldHeight;
  else if (m_scrollDirection == ScrollDirDown)
    m_textPos.y = -textHeight;
  else if (m_align & wxALIGN_BOTTOM)
    m_textPos.y = fieldHeight - textHeight;
  else if (m_align & wxALIGN_CENTRE_VERTICAL)
    m_textPos.y = (fieldHeight - textHeight) / 2;
  else
    m_textPos.y = 0;
}

void DotMatrixText::ShowTextAtPosition() {
  m_field.ClearCells();
  m_field.PasteAt(m_textPos.x, m_textPos.y, m_textMatrix);
}

void DotMatrixText::PlaceText() {
  ResetTextPosition();
  ShowTextAtPosition();
}

bool DotMatrixText::OnScrollTimer() {
  // A speed below 1 means no scrolling; restarting with it would reuse the old interval.
  if (m_scrollSpeed <= 0 || m_text.empty() || m_scrollPaused) return false;
  // Stopped during the step, so a direction with no scroll leaves the timer stopped.
  m_scrollTimer.Stop();
  switch (m_scrollDirection) {
    case ScrollDirUp: ScrollTextUp(); break;
    case ScrollDirDown: ScrollTextDown(); break;
    case ScrollDirLeft: ScrollTextLeft(); break;
    case ScrollDirRight: ScrollTextRight(); break;
    default: return false;  // stays stopped until speed or direction is set again
  }
  // The interval runs from the end of each step.
  m_scrollTimer.Start(m_scrollSpeed);
  return true;
}

void DotMatrixText::ScrollTextLeft() {
  const int fieldWidth = m_field.GetWidth();
  // For a 50-column text, x runs down from 110; when it reaches -50, -50 + 50 = 0 and x wraps to
  // 110.
  if (--m_textPos.x + m_textMatrix.GetWidth() <= 0) {
    // Gone out at the left: restart beyond the right edge; the field stands still this step.
    m_textPos.x = fieldWidth;
    return;
  }
  m_field.ShiftLeft();
  // GetCell gives -1 for a column beyond the text, which copies nothing.
  const int column = fieldWidth - 1 - m_textPos.x;
  for (int row = 0; row < m_textMatrix.GetHeight(); ++row) {
    const int cell = m_textMatrix.GetCell(column, row);
    // Only lit cells are written.
    if (cell > 0) m_field.SetCell(fieldWidth - 1, m_textPos.y + row, cell);
  }
}

void DotMatrixText::ScrollTextRight() {
  // The text is gone at the right once x reaches the field width, and it restarts one text width
  // to the left. The field stands still for this step.
  if (++m_textPos.x >= m_field.GetWidth()) {
    m_textPos.x = -m_textMatrix.GetWidth();
    return;
  }
  m_field.ShiftRight();
  // For x = -49, column 49, the text's last, enters at the left edge.
  const int column = -m_textPos.x;
  for (int row = 0; row < m_textMatrix.GetHeight(); ++row) {
    const int cell = m_textMatrix.GetCell(column, row);
    if (cell > 0) m_field.SetCell(0, m_textPos.y + row, cell);
  }
}

void DotMatrixText::ScrollTextUp() {
  // The whole text is pasted again, so a vertical wrap shows the blank field with no step standing
  // still.
  if (--m_textPos.y + m_textMatrix.GetHeight() <= 0) m_textPos.y = m_field.GetHeight();
  ShowTextAtPosition();
}

void DotMatrixText::ScrollTextDown() {
  if (++m_textPos.y >= m_field.GetHeight()) m_textPos.y = -m_textMatrix.GetHeight();
  ShowTextAtPosition();
}
