#pragma once

#include <wx/bitmap.h>
#include <wx/menu.h>

#include <memory>

#include "windows/digit_places.h"
#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

class wxDC;

/// A picture frame of a countdown or count-up: no title bar, cut to the shape
/// image, painted from the title image and the digit images, dragged by the mouse.
class Shaped : public Skin_Frame, public Digit_Places {
 public:
  Shaped(const wxString& title, long style);

  int parent_type = 0;
  int parent_number = 0;
  wxBitmap P0bmp, P1bmp, P2bmp, P3bmp, P4bmp, P5bmp, P6bmp, P7bmp, P8bmp, P9bmp;
  wxBitmap addition1;          // slot 12, the title image: the face of the frame
  wxBitmap bmp;                // the shape image
  wxBitmap background;         // slot 11: kept, never drawn
  int deltaX = 0, deltaY = 0;  // the grab point during a drag
  std::unique_ptr<wxMenu> menu;

  /// Loads the shape image, sizes and shapes the frame, binds painting and dragging.
  /// Without a loadable shape the frame keeps its size and has no shape.
  void Initialise(const wxString& path);
  void OnContextMenu3(wxCommandEvent& event);
  void moved_window(wxMoveEvent& event);
  /// Slots 0 to 9 the digits, 11 the background, 12 the title image; others ignored.
  void AddBitmap(int slot, const wxString& path);
  void SetWindowShape();
  void OnPaint(wxPaintEvent& event);
  /// What OnPaint draws, on any drawing context.
  void Paint(wxDC& dc);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnCenter5(wxCommandEvent& event);
  void OnAOT5(wxCommandEvent& event);
  void OnSetT5(wxCommandEvent& event);
  void OnHideme5(wxCommandEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

 private:
  void OnInit();
  Frame_Owner Item() const;

  bool m_digits_given = false;  // AddBitmap(0, ...) was called, loaded or not
};
