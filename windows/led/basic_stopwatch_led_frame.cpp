#include "windows/led/basic_stopwatch_led_frame.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "ledpanel/dot_matrix_panel.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_setup.h"
#include "windows/led/led_panel_slots.h"
#include "windows/plain/plain_frame_parts.h"

BasicStopwatchLEDFrame::BasicStopwatchLEDFrame(const wxString& title, const wxSize& size,
                                               long style)
    : Skin_Frame_Plumbing(title, size, style, Frame_Family::Stopwatch, Skin_Slot::LED),
      Stopwatch_Controls(Skin_Slot::LED) {}

// One row: the display, "Start", "Reset". The display sits on the panel with the
// buttons, as a sizer may only arrange the children of the window it is set on.
void BasicStopwatchLEDFrame::Initialise(BasicStopwatchLEDFrame* frame, int pointsize,
                                        int showInactive, int colour, int scroll, int slot) {
  if (!frame) return;
  auto* panel = Make_Plain_Panel(*frame);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  frame->Add_Buttons(*panel, *frame, wxDefaultPosition, wxDefaultPosition);
  DotMatrixPanel* display =
      Make_Slotted_LED_Panel(*panel, slot, LED_STOPWATCH_FIELD_COLUMNS, pointsize, showInactive,
                             colour, scroll, "00:00:00.0");
  if (display) sizer->Add(display, 0, wxALL | wxALIGN_CENTER, 0);
  sizer->Add(frame->button, 0, wxALL | wxALIGN_CENTER, 0);
  sizer->Add(frame->button2, 0, wxALL | wxALIGN_CENTER, 0);
  Fit_To_Row(*frame, *panel, sizer);
}

// A stopped stopwatch gets the same text every tick; only a change is repainted.
void BasicStopwatchLEDFrame::NewText(const wxString& text, int slot) {
  Repaint_Slot(slot, Set_Slot_Text(text, slot));
}
