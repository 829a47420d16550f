#include "windows/frame_pair.h"

namespace {

void Show_Frame(Item_Frame* frame, bool show) {
  if (frame) frame->Show(show);
}

}  // namespace

void Switch_Pair(int& whoisontop, Item_Frame* normal, Item_Frame* twin, bool centre_shown) {
  Item_Frame* shown = nullptr;
  if (Twin_Is_Shown(whoisontop)) {
    Show_Frame(normal, true);
    Show_Frame(twin, false);
    shown = normal;
  } else {
    Show_Frame(normal, false);
    Show_Frame(twin, true);
    shown = twin;
  }
  whoisontop = Switched(whoisontop);
  if (centre_shown && shown) shown->Centre(wxBOTH);
}

void Hide_Pair(int& whoisontop, Item_Frame* normal, Item_Frame* twin) {
  whoisontop = Hidden(whoisontop);
  Show_Frame(normal, false);
  Show_Frame(twin, false);
}

void Set_Pair_Opacity(Item_Frame* normal, Item_Frame* twin, int alpha) {
  for (Item_Frame* frame : {normal, twin})
    if (frame) frame->Set_Opacity(alpha);
}

void Move_Pair(Item_Frame* normal, Item_Frame* twin, int x, int y) {
  for (Item_Frame* frame : {normal, twin})
    if (frame) frame->Move(x, y);
}

void Centre_Pair(Item_Frame* normal, Item_Frame* twin) {
  for (Item_Frame* frame : {normal, twin})
    if (frame) frame->Centre(wxBOTH);
}

void Refresh_Pair(Item_Frame* normal, Item_Frame* twin) {
  for (Item_Frame* frame : {normal, twin})
    if (frame) frame->Refresh(true);
}
