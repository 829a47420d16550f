#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>
#include <wx/timer.h>

#include "ledpanel/dot_matrix_text.h"
#include "ledpanel/led_field_picture.h"
#include "ledpanel/toolkit_scroll_timer.h"

inline constexpr int ScrollTimerId = 1000;

/// A field of round LEDs, columns by rows, showing a text in a dot font that
/// can scroll on the panel's own timer. Setters never repaint: the owner calls
/// Refresh to show a change; only a scroll step refreshes by itself.
class DotMatrixPanel : public wxControl {
 public:
  DotMatrixPanel();
  DotMatrixPanel(wxWindow* parent, wxWindowID id, const wxSize& pointsize, const wxSize& fieldsize,
                 int padding, const wxPoint& pos = wxDefaultPosition, long style = wxNO_BORDER,
                 const wxValidator& validator = wxDefaultValidator);
  ~DotMatrixPanel() override = default;  // the timer stops as it goes

  /// The control takes the size its field needs. False when the toolkit cannot
  /// make the window, or when a size is negative or would exceed MaxLEDPanelPixels.
  bool Create(wxWindow* parent, wxWindowID id, const wxSize& pointsize, const wxSize& fieldsize,
              int padding, const wxPoint& pos = wxDefaultPosition, long style = wxNO_BORDER,
              const wxValidator& validator = wxDefaultValidator);

  void Clear() { m_content.Clear(); }
  void Reset() { m_content.Reset(); }
  wxSize GetFieldsize() const;
  wxSize GetPointsize() const { return m_pointsize; }
  /// Colour numbers outside 1 to 7 change nothing.
  void SetLEDColour(int colourNumber);
  wxColour GetLEDColour() const;
  void SetScrollSpeed(int milliseconds) { m_content.SetScrollSpeed(milliseconds); }
  int GetScrollSpeed() const { return m_content.GetScrollSpeed(); }
  void SetScrollDirection(int direction) { m_content.SetScrollDirection(direction); }
  int GetScrollDirection() const { return m_content.GetScrollDirection(); }
  /// A panel no one sees needs no scroll timer; it keeps its speed and direction.
  void SetScrollPaused(bool paused) { m_content.SetScrollPaused(paused); }
  bool IsScrollPaused() const { return m_content.IsScrollPaused(); }
  /// The text, its place and the field of another panel made alike; no repaint.
  void ShowAs(const DotMatrixPanel& other) { m_content.ShowAs(other.m_content); }
  void ShowInverted(bool inverted) { m_inverted = inverted; }
  void ShowInactiveLEDs(bool show) { m_showInactive = show; }
  void SetTextAlign(int flags) { m_content.SetTextAlign(flags); }
  int GetTextAlign() const { return m_content.GetTextAlign(); }
  void SetText(const wxString& text, int flags = -1) { m_content.SetText(text, flags); }
  wxString GetText() const { return m_content.GetText(); }
  /// SetText that keeps the text's position, so a scroll runs on through a text set again.
  void RenewText(const wxString& text, int flags = -1) { m_content.RenewText(text, flags); }
  void SetTextPaddingLeft(int cells) { m_content.SetTextPaddingLeft(cells); }
  void SetTextPaddingRight(int cells) { m_content.SetTextPaddingRight(cells); }
  int GetTextPaddingLeft() const { return m_content.GetTextPaddingLeft(); }
  int GetTextPaddingRight() const { return m_content.GetTextPaddingRight(); }
  void SetLetterSpace(int cells) { m_content.SetLetterSpace(cells); }
  int GetLetterSpace() const { return m_content.GetLetterSpace(); }
  void SetFontTypeWide() { m_content.SetFontTypeWide(); }
  void SetFontTypeSmall() { m_content.SetFontTypeSmall(); }
  bool IsFontTypeSmall() const { return m_content.IsFontTypeSmall(); }

  /// The cells as they will be drawn.
  const MatrixObject& GetField() const { return m_content.GetField(); }
  /// Shows the LEDs of the field columns anew: at once on a panel shown on the screen,
  /// else at the next paint, background erased.
  void RefreshColumns(ColumnSpan columns);
  /// Draws the LED field with its top-left corner at the origin of dc.
  void DrawField(wxDC& dc);
  /// What a paint does on dc: the background where the field does not reach, then the field.
  void Paint(wxDC& dc);

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnScrollTimer(wxTimerEvent& event);
  /// The field on the screen at once, outside a paint; false when that cannot be done,
  /// as for a panel not shown on the screen.
  bool DrawFieldNow();
  void RenderLEDImages();
  void StartLEDImage(wxDC& dc, const wxBrush& background) const;
  LedLook Look() const;

  wxSize m_pointsize{0, 0};
  int m_padding = 0;
  int m_colourIndex = LEDColourRed;
  bool m_inverted = false;
  bool m_showInactive = true;
  wxTimer m_scrollTimer;
  ToolkitScrollTimer m_scrollTimerControl{m_scrollTimer};
  wxBitmap m_ledOn;
  wxBitmap m_ledOff;
  DotMatrixText m_content{m_scrollTimerControl};
  LedFieldPicture m_picture;  // the field as last drawn
};
