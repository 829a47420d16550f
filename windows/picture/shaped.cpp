#include "windows/picture/shaped.h"

#include "items/savers.h"
#include "windows/picture/key_colour.h"

Shaped::Shaped(const wxString& title, long style)
    : Shaped_Frame(title, style, Frame_Family::Dated, DATED_SHAPE_TOLERANCE) {
  OnInit();
}

void Shaped::OnInit() {
  Bind(wxEVT_MOVE, &Shaped::moved_window, this);
  Bind(wxEVT_CONTEXT_MENU, &Shaped::OnContextMenu, this);
}

void Shaped::Initialise(const wxString& path) {
  Load_Shape(path);
  SetWindowShape();
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the frame by itself
  Bind(wxEVT_PAINT, &Shaped::OnPaint, this);
  Bind_Dragging();
}

// A countdown's or count-up's frame saves nothing when it is moved; its drag does.
void Shaped::moved_window(wxMoveEvent& event) { event.Skip(); }

void Shaped::AddBitmap(int slot, const wxString& path) {
  Shaped_Frame::AddBitmap(slot, path);
  if (slot == 0) m_digits_given = true;
}

void Shaped::Save_After_Drag() {
  Save_Countdowns();
  Save_Countups();
  Save_Stopwatches();
  Save_Stopwatches_down();
}
