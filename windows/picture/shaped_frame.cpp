/*
 * Holds what both picture frame classes share. The shape and slot images come from the shared
 * picture cache. The window is cut to the shape image, and left-button press, motion and release
 * are turned into a drag. Subclasses call Load_Shape, SetWindowShape and Bind_Dragging from their
 * own Initialise, and each drag step that moves the frame calls the subclass's Save_After_Drag.
 */
#include "windows/picture/shaped_frame.h"

#include "windows/picture/image_slots.h"
#include "windows/picture/picture_frame_parts.h"
#include "windows/picture/shared_pictures.h"

Shaped_Frame::Shaped_Frame(const wxString& title, long style, Frame_Family family,
                           int shape_tolerance, Dialog_Size dialog)
    : Skin_Frame_Plumbing(title, wxSize(100, 100), style, family, Skin_Slot::Picture,
                          Menu_Built::Once, dialog),
      m_shape_tolerance(shape_tolerance) {}

void Shaped_Frame::Load_Shape(const wxString& path) {
  // Read through the cache, so frames given the same path share one decoded picture.
  bmp = Shared_Picture(path);
  if (bmp.IsOk()) SetClientSize(bmp.GetWidth(), bmp.GetHeight());
}

void Shaped_Frame::Bind_Dragging() {
  Bind(wxEVT_LEFT_DOWN, &Shaped_Frame::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &Shaped_Frame::OnLeftUp, this);
  Bind(wxEVT_MOTION, &Shaped_Frame::OnMouseMove, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});  // the drag just ends
}

void Shaped_Frame::AddBitmap(int slot, const wxString& path) {
  // Bitmap_Slot gives null for a slot with no image, so such a slot changes nothing.
  if (wxBitmap* image = Bitmap_Slot(*this, slot)) *image = Shared_Picture(path);
}

void Shaped_Frame::SetWindowShape() {
  if (bmp.IsOk()) SetShape(Shape_Region(bmp, m_shape_tolerance));
}

void Shaped_Frame::OnLeftDown(wxMouseEvent& event) {
  Begin_Drag(*this, event, deltaX, deltaY);
  // Cleared on each press, so End_Drag learns whether this drag's own motions already moved the
  // frame.
  m_drag_followed = false;
}

void Shaped_Frame::OnMouseMove(wxMouseEvent& event) {
  if (!Follow_Drag(*this, event, deltaX, deltaY)) return;
  m_drag_followed = true;
  Save_After_Drag();
}

void Shaped_Frame::OnLeftUp(wxMouseEvent& event) {
  if (End_Drag(*this, event, deltaX, deltaY, m_drag_followed)) Save_After_Drag();
}
