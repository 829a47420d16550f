/*
 * Applies the same show, hide, opacity, move, centre and refresh operations to both frames of a
 * skin's pair, skipping null frames. Only Switch_Pair and Hide_Pair change whoisontop, through the
 * pair_state helpers.
 */
#include "windows/frame_pair.h"

namespace {

void Show_Frame(Skin_Frame* frame, bool show) {
  if (frame) frame->Show(show);
}

}  // namespace

void Switch_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin, bool centre_shown) {
  Skin_Frame* shown = nullptr;
  // Decides from the state before the switch; a shown twin means the normal frame is shown next.
  if (Twin_Is_Shown(whoisontop)) {
    Show_Frame(normal, true);
    Show_Frame(twin, false);
    shown = normal;
  } else {
    Show_Frame(normal, false);
    Show_Frame(twin, true);
    shown = twin;
  }
  // The state is updated only after both Show calls, so it names the frame just shown.
  whoisontop = Switched(whoisontop);
  // Only the frame just shown is centred; the hidden one keeps its place.
  if (centre_shown && shown) shown->Centre(wxBOTH);
}

void Hide_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin) {
  // The state records "hidden" through Hidden() before either frame is hidden.
  whoisontop = Hidden(whoisontop);
  Show_Frame(normal, false);
  Show_Frame(twin, false);
}

void Set_Pair_Opacity(Skin_Frame* normal, Skin_Frame* twin, int alpha) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Set_Opacity(alpha);
}

void Move_Pair(Skin_Frame* normal, Skin_Frame* twin, int x, int y) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Move(x, y);
}

void Centre_Pair(Skin_Frame* normal, Skin_Frame* twin) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Centre(wxBOTH);
}

void Refresh_Pair(Skin_Frame* normal, Skin_Frame* twin) {
  for (Skin_Frame* frame : {normal, twin})
    if (frame) frame->Refresh(true);
}
