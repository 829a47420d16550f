#pragma once

#include <wx/bitmap.h>

#include "windows/picture/digit_places.h"
#include "windows/skin_frame_plumbing.h"

class wxMouseEvent;

/// What the two picture frame classes share: no title bar, cut to the shape image,
/// painted from the title and digit images, dragged by the mouse.
class Shaped_Frame : public Skin_Frame_Plumbing, public Digit_Places {
 public:
  wxBitmap P0bmp, P1bmp, P2bmp, P3bmp, P4bmp, P5bmp, P6bmp, P7bmp, P8bmp, P9bmp;
  wxBitmap addition1;          // slot 12, the title image: the face of the frame
  wxBitmap bmp;                // the shape image
  wxBitmap background;         // slot 11: kept, never drawn
  int deltaX = 0, deltaY = 0;  // the grab point during a drag

  /// Slots 0 to 9 the digits, 11 the background, 12 the title image; others ignored.
  void AddBitmap(int slot, const wxString& path);
  void SetWindowShape();
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);

 protected:
  Shaped_Frame(const wxString& title, long style, Frame_Family family, int shape_tolerance,
               Dialog_Size dialog = {});

  /// The shape image into bmp and its size as the client size; without a loadable
  /// shape the frame keeps its size.
  void Load_Shape(const wxString& path);
  void Bind_Dragging();

 private:
  /// The item files a drag step rewrites.
  virtual void Save_After_Drag() = 0;

  int m_shape_tolerance;
  bool m_drag_followed = false;  // a motion of this drag moved the frame
};
