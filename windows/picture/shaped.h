#pragma once

#include "windows/picture/shaped_frame.h"

class wxDC;

/// A picture frame of a countdown or count-up. Its drag saves every item file; its
/// other moves save nothing.
class Shaped : public Shaped_Frame {
 public:
  Shaped(const wxString& title, long style);

  /// Loads the shape image, sizes and shapes the frame, binds painting and dragging.
  void Initialise(const wxString& path);
  void moved_window(wxMoveEvent& event);
  /// As the shared one, noting that digit images were given.
  void AddBitmap(int slot, const wxString& path);
  void OnPaint(wxPaintEvent& event);
  /// What OnPaint draws, on any drawing context.
  void Paint(wxDC& dc);
  void OnCenter5(wxCommandEvent& event) { OnCenter(event); }
  void OnAOT5(wxCommandEvent& event) { OnAOT(event); }
  void OnSetT5(wxCommandEvent& event) { OnSetT(event); }
  void OnHideme5(wxCommandEvent& event) { OnHideme(event); }

 private:
  void OnInit();
  void Save_After_Drag() override;

  bool m_digits_given = false;  // AddBitmap(0, ...) was called, loaded or not
};
