#pragma once

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/menu.h>

#include <memory>

#include "windows/digit_places.h"
#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

class wxDC;

/// A picture frame of a stopwatch or timer, with "Start"/"Stop" and "Reset".
/// Every move of it saves the stopwatches and timers.
class ShapedStopwatch : public Skin_Frame, public Digit_Places {
 public:
  ShapedStopwatch(const wxString& title, long style);

  int parent_type = 0;
  int parent_number = 0;
  wxBitmap P0bmp, P1bmp, P2bmp, P3bmp, P4bmp, P5bmp, P6bmp, P7bmp, P8bmp, P9bmp;
  wxBitmap addition1;
  wxBitmap bmp;
  wxBitmap background;
  int deltaX = 0, deltaY = 0;
  wxButton* button = nullptr;   // Start/Stop
  wxButton* button2 = nullptr;  // Reset
  int StartStopBut = 0;
  int RestBut = 0;
  int Which_stopwatch = 0;
  int Which_updown = 0;
  std::unique_ptr<wxMenu> menu;
  // What a timer frame shows, written by the timer's tick.
  int d_Hours = 0, d_Mins = 0, d_Seconds = 0, d_Mills = 0;

  void Startstopmethod(wxCommandEvent& event);
  void ResetMethod(wxCommandEvent& event);
  /// Loads the shape image, sizes, shapes and centres the frame, adds the buttons.
  void Initialise(const wxString& path);
  void OnContextMenu3(wxCommandEvent& event);
  void moved_window(wxMoveEvent& event);
  void AddBitmap(int slot, const wxString& path);
  void SetWindowShape();
  void OnPaint(wxPaintEvent& event);
  /// What OnPaint draws, on any drawing context.
  void Paint(wxDC& dc);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  /// One digit image at a place; place 6 stands 10 pixels left of Hour1x.
  void Draw_Selected_Image2(int place, int digit, wxDC& dc);
  void OnCenter(wxCommandEvent& event);
  void OnAOT(wxCommandEvent& event);
  void OnSetT(wxCommandEvent& event);
  void OnHideme(wxCommandEvent& event);
  void ShowContextMenu(int x, int y);
  void OnContextMenu2(wxContextMenuEvent& event);

 private:
  void OnInit();
  Frame_Owner Item() const;
};
