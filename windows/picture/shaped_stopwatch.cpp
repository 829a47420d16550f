/*
 * Builds the picture frame of a stopwatch or timer. Initialise loads and shapes the face, centres
 * the frame, adds the two buttons at fixed client points, and binds painting, dragging and the
 * context menu. Any move of the frame, dragged or not, saves both stopwatch files.
 */
#include "windows/picture/shaped_stopwatch.h"

#include "items/savers.h"
#include "platform/frame_settling.h"
#include "windows/picture/key_colour.h"

ShapedStopwatch::ShapedStopwatch(const wxString& title, long style)
    : Shaped_Frame(title, style, Frame_Family::Stopwatch, STOPWATCH_SHAPE_TOLERANCE,
                   Dialog_Size{220, 120}),
      Stopwatch_Controls(Skin_Slot::Picture) {
  OnInit();
}

void ShapedStopwatch::OnInit() { Bind(wxEVT_MOVE, &ShapedStopwatch::moved_window, this); }

void ShapedStopwatch::Initialise(const wxString& path) {
  Load_Shape(path);
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the frame by itself
  SetWindowShape();
  Centre_On_Message_Monitor(*this, Centring_Later::Not_Again);  // its builder places it next
  // The two button ids go into the public fields StartStopBut and RestBut.
  const Button_Ids ids = Add_Buttons(*this, *this, wxPoint(200, 25), wxPoint(200, 50));
  StartStopBut = ids.start_stop;
  RestBut = ids.reset;
  Bind(wxEVT_PAINT, &ShapedStopwatch::OnPaint, this);
  Bind_Dragging();
  Bind(wxEVT_CONTEXT_MENU, &ShapedStopwatch::OnContextMenu2, this);
}

// Whatever moved the frame, the stored positions follow at once.
void ShapedStopwatch::moved_window(wxMoveEvent& event) {
  // Skipped so the toolkit's own move handling still runs before the files are saved.
  event.Skip();
  Save_Stopwatches_down();
  Save_Stopwatches();
}

void ShapedStopwatch::Save_After_Drag() {
  Save_Stopwatches();
  Save_Stopwatches_down();
}
