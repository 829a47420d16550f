#pragma once

#include <wx/string.h>

#include "ledpanel/advanced_matrix_object.h"
#include "ledpanel/dot_matrix_font.h"
#include "ledpanel/scroll_timer.h"

enum ScrollDirection {
  ScrollDirNone = 0,
  ScrollDirUp = 1,     // moves up, enters from below
  ScrollDirDown = 2,   // moves down, enters from above
  ScrollDirLeft = 3,   // moves left, enters from the right
  ScrollDirRight = 4,  // moves right, enters from the left
};

struct TextPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

/// The content of an LED panel: its field of cells, the text rendered with its
/// dot font, where that text sits and how it scrolls. It works on matrices
/// alone; the panel only draws the field.
class DotMatrixText {
 public:
  explicit DotMatrixText(ScrollTimer& timer);

  /// A new, all-off field of columns x rows cells.
  void SetFieldSize(int columns, int rows);
  const AdvancedMatrixObject& GetField() const { return m_field; }

  /// All field cells off; text, position and scrolling stay.
  void Clear();
  /// Renders the current text again.
  void Reset();

  void SetScrollSpeed(int milliseconds);
  int GetScrollSpeed() const { return m_scrollSpeed; }
  void SetScrollDirection(int direction);
  int GetScrollDirection() const { return m_scrollDirection; }

  /// Places the rendered text again; its lines keep the alignment they were rendered with.
  void SetTextAlign(int flags);
  int GetTextAlign() const { return m_align; }
  /// Renders and places the text; flags -1 keeps the current alignment. An empty text changes
  /// nothing.
  void SetText(const wxString& text, int flags = -1);
  const wxString& GetText() const { return m_text; }
  /// Renders the text as SetText does but leaves it where it is, so a scroll runs on
  /// through a text set again. The first text is placed as SetText places it.
  void RenewText(const wxString& text, int flags = -1);

  void SetTextPaddingLeft(int cells);
  void SetTextPaddingRight(int cells);
  int GetTextPaddingLeft() const { return m_paddingLeft; }
  int GetTextPaddingRight() const { return m_paddingRight; }

  void SetLetterSpace(int cells);
  int GetLetterSpace() const { return m_font.GetLetterSpace(); }
  void SetFontTypeWide();
  void SetFontTypeSmall();
  bool IsFontTypeSmall() const { return m_font.GetFontType() == FontTypeSmall; }

  /// The start of the text: by alignment and paddings, or just outside the field for a scroll.
  void ResetTextPosition();
  TextPosition GetTextPosition() const { return m_textPos; }
  const MatrixObject& GetTextMatrix() const { return m_textMatrix; }

  /// While paused the timer stands and the text does not scroll; speed and direction stay.
  void SetScrollPaused(bool paused);
  bool IsScrollPaused() const { return m_scrollPaused; }
  /// Shows what other shows, a content of the same field size and font: its text where
  /// it stands and the field as it is, so a scroll goes on from there.
  void ShowAs(const DotMatrixText& other);

  /// One firing of the scroll timer; true when the field moved and wants a repaint.
  bool OnScrollTimer();
  void ScrollTextUp();
  void ScrollTextDown();
  void ScrollTextLeft();
  void ScrollTextRight();

 private:
  bool ScrollWanted() const;
  void RenderText(const wxString& text, int flags);
  bool AtHorizontalWrap() const;
  void RestartTimer();
  /// ResetTextPosition, then the field shows the text there alone.
  void PlaceText();
  void ShowTextAtPosition();

  ScrollTimer& m_scrollTimer;
  AdvancedMatrixObject m_field;
  int m_align = 0;
  int m_paddingLeft = 1;
  int m_paddingRight = 1;
  int m_scrollSpeed = 0;
  int m_scrollDirection = ScrollDirNone;
  bool m_scrollPaused = false;
  wxString m_text;
  MatrixObject m_textMatrix;
  TextPosition m_textPos;
  DotMatrixFont m_font{FontTypeSmall};
};
