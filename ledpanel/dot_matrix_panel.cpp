#include "ledpanel/dot_matrix_panel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>

namespace {

wxColour ToColour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue, wxALPHA_OPAQUE}; }

Rgb ToRgb(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

}  // namespace

DotMatrixPanel::DotMatrixPanel() {
  // The paint covers the whole panel, so the toolkit need not erase it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &DotMatrixPanel::OnPaint, this);
  Bind(wxEVT_TIMER, &DotMatrixPanel::OnScrollTimer, this, ScrollTimerId);
}

DotMatrixPanel::DotMatrixPanel(wxWindow* parent, wxWindowID id, const wxSize& pointsize,
                               const wxSize& fieldsize, int padding, const wxPoint& pos, long style,
                               const wxValidator& validator)
    : DotMatrixPanel() {
  Create(parent, id, pointsize, fieldsize, padding, pos, style, validator);
}

bool DotMatrixPanel::Create(wxWindow* parent, wxWindowID id, const wxSize& pointsize,
                            const wxSize& fieldsize, int padding, const wxPoint& pos, long style,
                            const wxValidator& validator) {
  const int width = LEDFieldPixels(pointsize.x, padding, fieldsize.x);
  const int height = LEDFieldPixels(pointsize.y, padding, fieldsize.y);
  // A point size from a style file must not make the window or the LED images unbounded.
  if (width < 0 || height < 0 || fieldsize.x > MaxLEDPanelPixels || fieldsize.y > MaxLEDPanelPixels)
    return false;
  m_pointsize = pointsize;
  m_padding = padding;
  if (!wxControl::Create(parent, id, pos, wxSize(width, height), style, validator, "control"))
    return false;
  SetBackgroundColour(*wxBLACK);
  // Every paint's DC takes these from the panel; left unset, the toolkit asks the
  // theme for them on each paint, which costs more than the paint itself.
  SetOwnFont(GetFont());
  SetOwnForegroundColour(GetForegroundColour());
  SetLEDColour(LEDColourRed);
  m_content.SetFieldSize(fieldsize.x, fieldsize.y);
  Enable(false);  // it takes no input of its own
  m_scrollTimer.SetOwner(this, ScrollTimerId);
  m_picture.DrawFor(this);
  return true;
}

wxSize DotMatrixPanel::GetFieldsize() const {
  return {GetField().GetWidth(), GetField().GetHeight()};
}

wxSize DotMatrixPanel::DoGetBestSize() const {
  return {m_padding + (m_pointsize.x + m_padding) * GetField().GetWidth(),
          m_padding + (m_pointsize.y + m_padding) * GetField().GetHeight()};
}

void DotMatrixPanel::SetLEDColour(int colourNumber) {
  if (!IsLEDColourNumber(colourNumber)) return;
  m_colourIndex = colourNumber;
  RenderLEDImages();
}

wxColour DotMatrixPanel::GetLEDColour() const {
  return ToColour(LEDColourShades(m_colourIndex).bright);
}

void DotMatrixPanel::StartLEDImage(wxDC& dc, const wxBrush& background) const {
  // Smoothing would blend the shades into each other and into the background; an
  // LED shows exactly the shades of its colour.
  if (wxGraphicsContext* context = dc.GetGraphicsContext())
    context->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetBackground(background);
  dc.Clear();
  // The padding strip at the right and bottom stays background.
  dc.SetClippingRegion(0, 0, m_pointsize.x, m_pointsize.y);
}

void DotMatrixPanel::RenderLEDImages() {
  const int width = m_pointsize.x + m_padding;
  const int height = m_pointsize.y + m_padding;
  // Before Create, or with nothing to draw, there are no images to make.
  if (!GetHandle() || width <= 0 || height <= 0) {
    m_ledOn = m_ledOff = wxNullBitmap;
    m_picture.DropImages();
    return;
  }
  const LEDShades& shades = LEDColourShades(m_colourIndex);
  const wxBrush background(GetBackgroundColour());
  const wxBrush bright(ToColour(shades.bright));
  const wxPen outline(ToColour(shades.medium), 1);

  m_ledOn.Create(width, height, wxBITMAP_SCREEN_DEPTH);
  {
    wxMemoryDC dc(m_ledOn);
    StartLEDImage(dc, background);
    dc.SetPen(outline);
    dc.SetBrush(bright);
    dc.DrawEllipse(0, 0, m_pointsize.x, m_pointsize.y);
    // The highlight runs over the upper left of the LED.
    dc.SetPen(wxPen(ToColour(shades.light), 1));
    dc.DrawEllipticArc(0, 0, m_pointsize.x, m_pointsize.y, 75, 195);
  }
  m_ledOff.Create(width, height, wxBITMAP_SCREEN_DEPTH);
  {
    wxMemoryDC dc(m_ledOff);
    StartLEDImage(dc, background);
    dc.SetPen(outline);
    dc.SetBrush(wxBrush(ToColour(shades.dark)));
    dc.DrawEllipse(0, 0, m_pointsize.x, m_pointsize.y);
  }
  m_picture.SetImages(m_ledOn, m_ledOff, width, height);
}

LedLook DotMatrixPanel::Look() const {
  return {m_padding, m_inverted, m_showInactive, ToRgb(GetBackgroundColour())};
}

// Drawn at once, as a scroll step is; else each column with the padding before and
// after it at the next paint.
void DotMatrixPanel::RefreshColumns(ColumnSpan columns) {
  if (!columns.Any()) return;
  if (DrawFieldNow()) return;
  const int tile = m_pointsize.x + m_padding;
  const int last = std::min(columns.last, GetField().GetWidth() - 1);
  const wxRect area(columns.first * tile, 0, (last - columns.first + 1) * tile + m_padding,
                    GetClientSize().y);
  Refresh(true, &area);
}

void DotMatrixPanel::DrawField(wxDC& dc) {
  m_picture.Update(GetField(), Look());
  m_picture.DrawOn(dc);
}

void DotMatrixPanel::Paint(wxDC& dc) {
  m_picture.Update(GetField(), Look());
  // The picture is opaque: the background shows only where a larger window reaches beyond it.
  const wxSize covered = m_picture.GetSize();
  const wxSize client = GetClientSize();
  if (covered.x < client.x || covered.y < client.y) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
  }
  m_picture.DrawOn(dc);
}

void DotMatrixPanel::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Paint(dc);
}

// A step drawn at once costs a fraction of a repaint through the toolkit's paint
// cycle, which with many scrolling panels was most of the program's work.
void DotMatrixPanel::OnScrollTimer(wxTimerEvent&) {
  if (!m_content.OnScrollTimer()) return;
  if (!DrawFieldNow()) Refresh(true);
}

bool DotMatrixPanel::DrawFieldNow() {
  if (!IsShownOnScreen()) return false;
  m_picture.Update(GetField(), Look());
  return m_picture.DrawNow(*this);
}
