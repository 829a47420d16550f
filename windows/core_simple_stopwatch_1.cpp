/*
 * Builds the plain-text skin of a stopwatch or timer as a Simple_Stopwatch_1 pair. It keeps
 * parent_type and parent_number itself as well as on both frames. Every other call forwards to the
 * pair helpers, and these switches centre the frame they show.
 */
#include "windows/core_simple_stopwatch_1.h"

#include "windows/frame_pair.h"
#include "windows/frame_styles.h"
#include "windows/simple_stopwatch_1.h"

int CoreSimpleStopwatch1::Create_Stopwatch_Simple1(const wxString& title) {
  set1 = new Simple_Stopwatch_1(title, PLAIN_FRAME_STYLE);
  set2 = new Simple_Stopwatch_1(title, PLAIN_TWIN_STYLE);
  // Normal, twin, normal again: both frames end centred, the normal one shown.
  for (int i = 0; i < 3; ++i) SwitchShown();
  return 0;
}

int CoreSimpleStopwatch1::Set_Parents(int kind, int index) {
  parent_type = kind;
  parent_number = index;
  // The frames are dereferenced without a check, so Create_Stopwatch_Simple1 must come first.
  for (Simple_Stopwatch_1* frame : {set2, set1}) {
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

int CoreSimpleStopwatch1::SwitchShown() {
  Switch_Pair(Whoisontop, set1, set2, true);
  return 0;
}

int CoreSimpleStopwatch1::HideAll() {
  Hide_Pair(Whoisontop, set1, set2);
  return 0;
}

int CoreSimpleStopwatch1::ChangeText(const wxString& text) {
  // Same precondition; both frames carry the same text.
  set1->m_text->SetLabel(text);
  set2->m_text->SetLabel(text);
  return 0;
}

int CoreSimpleStopwatch1::SetHowTrans(int alpha) {
  Set_Pair_Opacity(set1, set2, alpha);
  return 0;
}

int CoreSimpleStopwatch1::Move_Stopwatch_Simple1(int x, int y) {
  Move_Pair(set1, set2, x, y);
  return 0;
}
