#include "windows/shaped_stopwatch.h"

#include "items/savers.h"
#include "windows/context_menu.h"
#include "windows/frame_commands.h"
#include "windows/image_slots.h"
#include "windows/key_colour.h"
#include "windows/picture_frame_parts.h"

ShapedStopwatch::ShapedStopwatch(const wxString& title, long style)
    : Skin_Frame(title, wxSize(100, 100), style) {
  OnInit();
}

void ShapedStopwatch::OnInit() {
  Bind(wxEVT_MOVE, &ShapedStopwatch::moved_window, this);
  menu = Make_Item_Context_Menu();
  Bind(wxEVT_CLOSE_WINDOW, &Refuse_Picture_Close);
}

void ShapedStopwatch::Initialise(const wxString& path) {
  bmp = Load_Png(path);
  if (bmp.IsOk()) SetClientSize(bmp.GetWidth(), bmp.GetHeight());
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the frame by itself
  SetWindowShape();
  Centre(wxBOTH);
  const Button_Ids ids = Draw_Button_Ids(Button_Id_Random());
  StartStopBut = ids.start_stop;
  RestBut = ids.reset;
  button = new wxButton(this, StartStopBut, "Start", wxPoint(200, 25), wxDefaultSize, 0);
  button2 = new wxButton(this, RestBut, "Reset", wxPoint(200, 50), wxDefaultSize, 0);
  Bind(wxEVT_BUTTON, &ShapedStopwatch::Startstopmethod, this, StartStopBut);
  Bind(wxEVT_BUTTON, &ShapedStopwatch::ResetMethod, this, RestBut);
  Bind(wxEVT_MENU, &ShapedStopwatch::OnContextMenu3, this);
  Bind(wxEVT_PAINT, &ShapedStopwatch::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &ShapedStopwatch::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &ShapedStopwatch::OnLeftUp, this);
  Bind(wxEVT_MOTION, &ShapedStopwatch::OnMouseMove, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});  // the drag just ends
  Bind(wxEVT_CONTEXT_MENU, &ShapedStopwatch::OnContextMenu2, this);
}

Frame_Owner ShapedStopwatch::Item() const {
  return {Frame_Family::Stopwatch, Skin_Slot::Picture, parent_type, parent_number};
}

void ShapedStopwatch::Startstopmethod(wxCommandEvent&) {
  Start_Stop_Pressed(Skin_Slot::Picture, Which_updown, Which_stopwatch);
}

void ShapedStopwatch::ResetMethod(wxCommandEvent&) {
  Reset_Pressed(Skin_Slot::Picture, Which_updown, Which_stopwatch);
}

void ShapedStopwatch::OnContextMenu3(wxCommandEvent& event) {
  Run_Menu_Command(*this, event, &ShapedStopwatch::OnCenter, &ShapedStopwatch::OnHideme,
                   &ShapedStopwatch::OnAOT, &ShapedStopwatch::OnSetT);
}

// Whatever moved the frame, the stored positions follow at once.
void ShapedStopwatch::moved_window(wxMoveEvent& event) {
  event.Skip();
  Save_Stopwatches_down();
  Save_Stopwatches();
}

void ShapedStopwatch::AddBitmap(int slot, const wxString& path) {
  if (wxBitmap* image = Bitmap_Slot(*this, slot)) *image = Load_Png(path);
}

void ShapedStopwatch::SetWindowShape() {
  if (bmp.IsOk()) SetShape(Shape_Region(bmp, STOPWATCH_SHAPE_TOLERANCE));
}

void ShapedStopwatch::OnLeftDown(wxMouseEvent& event) { Begin_Drag(*this, event, deltaX, deltaY); }

void ShapedStopwatch::OnMouseMove(wxMouseEvent& event) {
  if (!Follow_Drag(*this, event, deltaX, deltaY)) return;
  Save_Stopwatches();
  Save_Stopwatches_down();
}

void ShapedStopwatch::OnLeftUp(wxMouseEvent&) { End_Drag(*this); }

void ShapedStopwatch::OnCenter(wxCommandEvent&) { Center_Frames_Of(Item()); }
void ShapedStopwatch::OnHideme(wxCommandEvent&) { Hide_Frames_Of(Item()); }
void ShapedStopwatch::OnAOT(wxCommandEvent&) { Swap_On_Top(Item()); }
void ShapedStopwatch::OnSetT(wxCommandEvent&) { Open_Transparency_For(Item(), wxSize(220, 120)); }

void ShapedStopwatch::ShowContextMenu(int x, int y) { PopupMenu(menu.get(), x, y); }

void ShapedStopwatch::OnContextMenu2(wxContextMenuEvent& event) {
  const wxPoint point = Context_Menu_Point(*this, event);
  ShowContextMenu(point.x, point.y);
}
