#include "windows/led/basic_led_frame.h"

#include "platform/frame_content.h"
#include "platform/frame_settling.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_setup.h"

BasicLEDFrame::BasicLEDFrame(const wxString& title, const wxSize& size, long style)
    : Skin_Frame_Plumbing(title, size, style, Frame_Family::Dated, Skin_Slot::LED) {
  // The field's width is the frame's outer width, the side borders cut its last
  // columns; its 9 rows always show, however tall the window manager's title bar.
  Keep_Outer_Size(*this, [this] { return wxSize(0, Least_Client_Size(*this).y); });
}

// The panel is the frame's only child, so the frame stretches it over its client
// area; the frame is as wide as the field outside, so the last columns are cut off.
void BasicLEDFrame::Initialise(BasicLEDFrame* frame, int pointsize, int showInactive, int colour,
                               int scroll, int slot) {
  if (!frame) return;
  Make_Slotted_LED_Panel(*frame, slot, LED_FIELD_COLUMNS, pointsize, showInactive, colour, scroll,
                         "00/00/00 00:00:00");
}

ColumnSpan BasicLEDFrame::NewText(const wxString& text, int slot) {
  return Set_Slot_Text(text, slot);
}
