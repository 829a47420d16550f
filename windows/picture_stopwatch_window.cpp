/*
 * Owns the two picture frames of a stopwatch or timer, the normal one and its always-on-top twin.
 * Each setup call is repeated on both frames, skipping one not yet created. Every method returns
 * 0.
 */
#include "windows/picture_stopwatch_window.h"

#include "windows/digit_places.h"
#include "windows/frame_pair.h"
#include "windows/picture_frame_parts.h"
#include "windows/shaped_stopwatch.h"

int PictureStopwatchWindow::Create_Picture(const wxString& title) {
  set1 = new ShapedStopwatch(title, PICTURE_FRAME_STYLE);
  set2 = new ShapedStopwatch(title, PICTURE_TWIN_STYLE);
  return 0;
}

int PictureStopwatchWindow::SwitchShown() {
  Switch_Pair(Whoisontop, set1, set2, false);
  // After the switch the shown frame is shaped again and centred on both axes. Nothing more
  // happens when Shown_Frame finds no frame.
  if (ShapedStopwatch* shown = Shown_Frame(*this)) {
    shown->SetWindowShape();
    shown->Centre(wxBOTH);
  }
  return 0;
}

int PictureStopwatchWindow::Set_Parents(int kind, int index) {
  parent_type = kind;
  parent_number = index;
  // Paint reads the item from each frame's own parent_type and parent_number, so both frames must
  // carry the kind and index.
  for (ShapedStopwatch* frame : {set1, set2}) {
    if (!frame) continue;
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

int PictureStopwatchWindow::SetShape(const wxString& path) {
  for (ShapedStopwatch* frame : {set1, set2})
    if (frame) frame->Initialise(path);
  return 0;
}

int PictureStopwatchWindow::AddBitmap(int slot, const wxString& path) {
  for (ShapedStopwatch* frame : {set1, set2})
    if (frame) frame->AddBitmap(slot, path);
  return 0;
}

int PictureStopwatchWindow::SetHowTrans(int alpha) {
  Set_Pair_Opacity(set1, set2, alpha);
  return 0;
}

int PictureStopwatchWindow::SetDrawPoint(int place, int x, int y) {
  for (ShapedStopwatch* frame : {set1, set2})
    if (frame) Set_Draw_Point(*frame, place, x, y);
  return 0;
}

int PictureStopwatchWindow::HideAll() {
  Hide_Pair(Whoisontop, set1, set2);
  return 0;
}

int PictureStopwatchWindow::Move(int x, int y) {
  Move_Pair(set1, set2, x, y);
  return 0;
}
