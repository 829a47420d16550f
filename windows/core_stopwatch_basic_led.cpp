/*
 * Builds and drives the LED skin of a stopwatch or timer. It follows the countdown LED skin,
 * except that it uses the stopwatch column count and extra height, and ChangeText repaints at once
 * instead of waiting for a changed-text flag.
 */
#include "windows/core_stopwatch_basic_led.h"

#include "windows/basic_stopwatch_led_frame.h"
#include "windows/frame_pair.h"
#include "windows/led_frame_layout.h"
#include "windows/led_frame_styles.h"
#include "windows/led_panels.h"

int CoreStopwatchBasicLED::Create_Basic_Stopwatch_LED(const wxString& title, int pointsize,
                                                      int colour, int scroll, int showInactive) {
  // The column count and extra height differ from the countdown skin's, because these frames also
  // hold a button row.
  const int held = Held_LED_Point_Size(pointsize, LED_STOPWATCH_FIELD_COLUMNS);
  const LED_Frame_Size size = LED_Frame_Size_For(held, LED_STOPWATCH_FRAME_EXTRA_HEIGHT);
  LED = new BasicStopwatchLEDFrame(title, wxSize(size.width, size.height), LED_FRAME_STYLE);
  LEDOnTop = new BasicStopwatchLEDFrame(title, wxSize(size.width, size.height), LED_TWIN_STYLE);
  // Read before Initialise takes the next slot, so the slot is the current count.
  WhichLED1 = LED_Panel_Count;
  BasicStopwatchLEDFrame::Initialise(LED, held, showInactive, colour, scroll);
  WhichLED2 = LED_Panel_Count;
  BasicStopwatchLEDFrame::Initialise(LEDOnTop, held, showInactive, colour, scroll);
  // Normal, twin, normal again: both frames end centred, the normal one shown.
  for (int i = 0; i < 3; ++i) SwitchShown();
  return 0;
}

int CoreStopwatchBasicLED::ChangeText(const wxString& text) {
  // Each NewText call repaints its panel, so there is no flag and no separate repaint step.
  BasicStopwatchLEDFrame::NewText(text, WhichLED1);
  BasicStopwatchLEDFrame::NewText(text, WhichLED2);
  return 0;
}

int CoreStopwatchBasicLED::Set_Parents(int kind, int index) {
  // A frame not yet made is skipped.
  for (BasicStopwatchLEDFrame* frame : {LEDOnTop, LED}) {
    if (!frame) continue;
    frame->parent_type = kind;
    frame->parent_number = index;
  }
  return 0;
}

int CoreStopwatchBasicLED::SwitchShown() {
  Switch_Pair(Whoisontop, LED, LEDOnTop, true);
  return 0;
}

int CoreStopwatchBasicLED::HideAll() {
  Hide_Pair(Whoisontop, LED, LEDOnTop);
  return 0;
}

int CoreStopwatchBasicLED::SetHowTrans(int alpha) {
  Set_Pair_Opacity(LED, LEDOnTop, alpha);
  return 0;
}

int CoreStopwatchBasicLED::Move_Simple1(int x, int y) {
  Move_Pair(LED, LEDOnTop, x, y);
  return 0;
}
