#pragma once

#include "windows/frame_commands.h"
#include "windows/picture/shaped_frame.h"

class wxDC;

/// A picture frame of a stopwatch or timer, with "Start"/"Stop" and "Reset".
/// Every move of it saves the stopwatches and timers.
class ShapedStopwatch : public Shaped_Frame, public Stopwatch_Controls {
 public:
  ShapedStopwatch(const wxString& title, long style);

  int StartStopBut = 0;
  int RestBut = 0;
  // What a timer frame shows, written by the timer's tick.
  int d_Hours = 0, d_Mins = 0, d_Seconds = 0, d_Mills = 0;

  /// Loads the shape image, sizes, shapes and centres the frame, adds the buttons.
  void Initialise(const wxString& path);
  void moved_window(wxMoveEvent& event);
  void OnPaint(wxPaintEvent& event);
  /// What OnPaint draws, on any drawing context.
  void Paint(wxDC& dc);
  /// One digit image at a place; place 6 stands 10 pixels left of Hour1x.
  void Draw_Selected_Image2(int place, int digit, wxDC& dc);
  void OnContextMenu2(wxContextMenuEvent& event) { OnContextMenu(event); }

 private:
  void OnInit();
  void Save_After_Drag() override;
};
