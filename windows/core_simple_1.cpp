/*
 * Builds the plain-text skin of a countdown or count-up as two Simple_1 frames, normal and
 * always-on-top. Every other method forwards to the pair helpers or sets the same label on both
 * frames.
 */
#include "windows/core_simple_1.h"

#include "windows/frame_pair.h"
#include "windows/frame_styles.h"
#include "windows/simple_1.h"

int CoreSimple1::Create_Simple1(const wxString& title) {
  set1 = new Simple_1(title, PLAIN_FRAME_STYLE);
  set2 = new Simple_1(title, PLAIN_TWIN_STYLE);
  // One switch, without centring, so the frames stay where the toolkit put them.
  SwitchShown();
  return 0;
}

int CoreSimple1::Set_Parents(int kind, int index) {
  parent_type = kind;
  parent_number = index;
  // No null check: Create_Simple1 must run first.
  for (Simple_1* frame : {set2, set1}) {
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

int CoreSimple1::SwitchShown() {
  Switch_Pair(Whoisontop, set1, set2, false);
  return 0;
}

int CoreSimple1::HideAll() {
  Hide_Pair(Whoisontop, set1, set2);
  return 0;
}

int CoreSimple1::ChangeText(const wxString& text) {
  // Both labels get the same text, so whichever frame is shown is current.
  set1->m_text->SetLabel(text);
  set2->m_text->SetLabel(text);
  return 0;
}

int CoreSimple1::SetHowTrans(int alpha) {
  Set_Pair_Opacity(set1, set2, alpha);
  return 0;
}

int CoreSimple1::Move_Simple1(int x, int y) {
  Move_Pair(set1, set2, x, y);
  return 0;
}
