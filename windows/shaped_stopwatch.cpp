/*
 * Builds the picture frame of a stopwatch or timer. The constructor binds only moves, and
 * Initialise, called later with a shape image path, loads and applies the shape, centres the
 * frame, adds the Start and Reset buttons and binds their clicks, painting, dragging and the
 * context menu. Both buttons pass the Picture slot with this frame's Which_updown and
 * Which_stopwatch to shared handlers. A move and a finished drag both call the two stopwatch save
 * functions.
 */
#include "windows/shaped_stopwatch.h"

#include "items/savers.h"
#include "windows/frame_commands.h"
#include "windows/key_colour.h"

ShapedStopwatch::ShapedStopwatch(const wxString& title, long style)
    : Shaped_Frame(title, style, Frame_Family::Stopwatch, STOPWATCH_SHAPE_TOLERANCE,
                   Dialog_Size{220, 120}) {
  // Binding the move here means it also covers Centre and any move made by Initialise.
  OnInit();
}

void ShapedStopwatch::OnInit() { Bind(wxEVT_MOVE, &ShapedStopwatch::moved_window, this); }

void ShapedStopwatch::Initialise(const wxString& path) {
  Load_Shape(path);
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the frame by itself
  SetWindowShape();
  Centre(wxBOTH);
  // Both ids come from a single draw, and each Bind below uses one of them, so a click reaches
  // only its own handler.
  const Button_Ids ids = Draw_Button_Ids(Button_Id_Random());
  StartStopBut = ids.start_stop;
  RestBut = ids.reset;
  // Fixed client points put Reset 25 pixels below Start, both at x 200 of the 220-wide frame.
  button = new wxButton(this, StartStopBut, "Start", wxPoint(200, 25), wxDefaultSize, 0);
  button2 = new wxButton(this, RestBut, "Reset", wxPoint(200, 50), wxDefaultSize, 0);
  Bind(wxEVT_BUTTON, &ShapedStopwatch::Startstopmethod, this, StartStopBut);
  Bind(wxEVT_BUTTON, &ShapedStopwatch::ResetMethod, this, RestBut);
  Bind(wxEVT_PAINT, &ShapedStopwatch::OnPaint, this);
  Bind_Dragging();
  Bind(wxEVT_CONTEXT_MENU, &ShapedStopwatch::OnContextMenu2, this);
}

void ShapedStopwatch::Startstopmethod(wxCommandEvent&) {
  Start_Stop_Pressed(Skin_Slot::Picture, Which_updown, Which_stopwatch);
}

void ShapedStopwatch::ResetMethod(wxCommandEvent&) {
  Reset_Pressed(Skin_Slot::Picture, Which_updown, Which_stopwatch);
}

// Whatever moved the frame, the stored positions follow at once.
void ShapedStopwatch::moved_window(wxMoveEvent& event) {
  // Skip lets the move go on to any later handler as well.
  event.Skip();
  Save_Stopwatches_down();
  Save_Stopwatches();
}

void ShapedStopwatch::Save_After_Drag() {
  Save_Stopwatches();
  Save_Stopwatches_down();
}
