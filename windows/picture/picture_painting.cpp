// The paint handlers of both picture frame classes: the title image, then one
// digit image per digit place, read from the frame's item.

#include <wx/dcbuffer.h>

#include <optional>

#include "items/item_tables.h"
#include "windows/item_lookup.h"
#include "windows/picture/digit_places.h"
#include "windows/picture/digit_split.h"
#include "windows/picture/image_slots.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"

namespace {

// With its mask or alpha honoured; an image that failed to load draws nothing.
void Draw_Image(wxDC& dc, const wxBitmap& image, Draw_Point at) {
  if (image.IsOk()) dc.DrawBitmap(image, at.x, at.y, true);
}

// Where the title image is missing or see-through the frame shows its background
// colour, not whatever the buffer held before.
void Draw_Face(wxDC& dc, const wxWindow& frame, const wxBitmap& title) {
  dc.SetBackground(wxBrush(frame.GetBackgroundColour()));
  dc.Clear();
  Draw_Image(dc, title, Draw_Point{0, 0});
}

/// What a stopwatch frame shows: the running count, read now.
Clock_Parts Running_Count(Stopwatch_type& stopwatch) {
  if (stopwatch.times) stopwatch.miliseconds = stopwatch.times->Count();
  return Split_Tenths(static_cast<long long>(stopwatch.miliseconds) + stopwatch.miliseconds_total);
}

}  // namespace

void Shaped::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Paint(dc);
}

void Shaped::Paint(wxDC& dc) {
  Draw_Face(dc, *this, addition1);
  std::optional<Time_Parts> parts;
  Visit_Dated_Item(parent_type, parent_number,
                   [&](const auto& item) { parts = Time_Parts_Of(item); });
  if (!parts || !m_digits_given) return;
  for (const Digit_At& digit : Dated_Digits(*parts))
    Draw_Image(dc, Digit_Image(*this, digit.digit), Draw_Point_Of(*this, digit.place));
}

void ShapedStopwatch::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Paint(dc);
}

void ShapedStopwatch::Paint(wxDC& dc) {
  std::optional<Clock_Parts> parts;
  if (parent_type == KIND_TIMER)
    parts = Clock_Parts{d_Hours, d_Mins, d_Seconds, d_Mills};
  else if (parent_type == KIND_STOPWATCH)
    Visit_Entry(Stopwatches, Stopwatch_Count, parent_number,
                [&](Stopwatch_type& stopwatch) { parts = Running_Count(stopwatch); });
  if (!parts) return;  // no item of its kinds: nothing, not even the title
  Draw_Face(dc, *this, addition1);
  for (const Digit_At& digit : Clock_Digits(*parts))
    Draw_Selected_Image2(digit.place, digit.digit, dc);
}

void ShapedStopwatch::Draw_Selected_Image2(int place, int digit, wxDC& dc) {
  if (!Is_Drawable_Digit(digit) || place < 0 || place >= DIGIT_PLACES) return;
  Draw_Image(dc, Digit_Image(*this, digit), Stopwatch_Draw_Point(*this, place));
}
