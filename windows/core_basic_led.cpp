/*
 * Builds and drives the LED skin of a countdown or count-up. Both frames get the same size and
 * each has its own panel slot, recorded in WhichLED1 and WhichLED2. ChangeText writes to both
 * slots and only sets a flag; Repaint_Changed_Text repaints when that flag is set. The remaining
 * methods forward to the pair helpers, with Whoisontop tracking the shown frame.
 */
#include "windows/core_basic_led.h"

#include "windows/basic_led_frame.h"
#include "windows/frame_pair.h"
#include "windows/led_frame_layout.h"
#include "windows/led_frame_styles.h"
#include "windows/led_panels.h"

int CoreBasicLED::Create_Basic_LED(const wxString& title, int pointsize, int colour, int scroll,
                                   int showInactive) {
  // The size is derived from the held point size, so both frames fit the panel that Initialise
  // builds with it.
  const int held = Held_LED_Point_Size(pointsize, LED_FIELD_COLUMNS);
  const LED_Frame_Size size = LED_Frame_Size_For(held, LED_FRAME_EXTRA_HEIGHT);
  LED = new BasicLEDFrame(title, wxSize(size.width, size.height), LED_FRAME_STYLE);
  LEDOnTop = new BasicLEDFrame(title, wxSize(size.width, size.height), LED_TWIN_STYLE);
  // Read before Initialise, which takes the next slot: a count of 4 makes this frame's slot 4.
  WhichLED1 = LED_Panel_Count;
  BasicLEDFrame::Initialise(LED, held, showInactive, colour, scroll);
  WhichLED2 = LED_Panel_Count;
  BasicLEDFrame::Initialise(LEDOnTop, held, showInactive, colour, scroll);
  // Normal, twin, normal again: both frames end centred, the normal one shown.
  for (int i = 0; i < 3; ++i) SwitchShown();
  return 0;
}

int CoreBasicLED::ChangeText(const wxString& text) {
  const bool first = BasicLEDFrame::NewText(text, WhichLED1);
  const bool second = BasicLEDFrame::NewText(text, WhichLED2);
  // The |= keeps an unrepainted change pending across several calls until the next repaint clears
  // it.
  m_text_changed |= first || second;
  return 0;
}

// A countdown's text changes once a second, and it is set four times a second.
void CoreBasicLED::Repaint_Changed_Text() {
  if (!m_text_changed) return;
  // The flag starts true, so the first call always repaints; it is cleared before the repaint.
  m_text_changed = false;
  Refresh_Pair(LED, LEDOnTop);
}

int CoreBasicLED::Set_Parents(int kind, int index) {
  // A frame not yet made is skipped.
  for (BasicLEDFrame* frame : {LEDOnTop, LED}) {
    if (!frame) continue;
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

int CoreBasicLED::SwitchShown() {
  Switch_Pair(Whoisontop, LED, LEDOnTop, true);
  return 0;
}

int CoreBasicLED::HideAll() {
  Hide_Pair(Whoisontop, LED, LEDOnTop);
  return 0;
}

int CoreBasicLED::SetHowTrans(int alpha) {
  Set_Pair_Opacity(LED, LEDOnTop, alpha);
  return 0;
}

int CoreBasicLED::Move_Simple1(int x, int y) {
  Move_Pair(LED, LEDOnTop, x, y);
  return 0;
}
