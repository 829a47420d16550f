/*
 * Builds the LED frame of a countdown or count-up and routes its commands. The constructor centres
 * the frame, gives it the shared context menu and binds close, right-click and menu events. Each
 * menu command reaches one of four handlers through Run_Menu_Command, and each handler acts on the
 * Frame_Owner that Item() builds from parent_type and parent_number. Closing is refused and the
 * pair is hidden instead. The static Initialise and NewText work on a panel slot rather than on a
 * frame, so the skin can drive both frames of its pair through them.
 */
#include "windows/basic_led_frame.h"

#include "items/window_icon.h"
#include "windows/context_menu.h"
#include "windows/frame_commands.h"
#include "windows/led_frame_layout.h"
#include "windows/led_panel_setup.h"

BasicLEDFrame::BasicLEDFrame(const wxString& title, const wxSize& size, long style)
    : Skin_Frame(title, size, style) {
  OnInit();
}

void BasicLEDFrame::OnInit() {
  Centre(wxBOTH);
  Bind(wxEVT_CLOSE_WINDOW, &BasicLEDFrame::OnQuit, this);
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
  // The frame owns the menu through the unique_ptr; PopupMenu only borrows it through get().
  menu = Make_Item_Context_Menu();
  Bind(wxEVT_CONTEXT_MENU, &BasicLEDFrame::OnContextMenu4, this);
  // Bound without an id, so every menu command on this frame goes to OnContextMenu3.
  Bind(wxEVT_MENU, &BasicLEDFrame::OnContextMenu3, this);
}

// The panel is the frame's only child, so the frame stretches it over its client
// area; the frame is as wide as the field outside, so the last columns are cut off.
void BasicLEDFrame::Initialise(BasicLEDFrame* frame, int pointsize, int showInactive, int colour,
                               int scroll) {
  // A null frame gets no panel and takes no slot.
  if (!frame) return;
  Make_Slotted_LED_Panel(*frame, LED_FIELD_COLUMNS, pointsize, showInactive, colour, scroll,
                         "00/00/00 00:00:00");
}

bool BasicLEDFrame::NewText(const wxString& text, int slot) { return Set_Slot_Text(text, slot); }

Frame_Owner BasicLEDFrame::Item() const {
  // Commands find their item only through these fields, which the skin's Set_Parents fills once
  // both frames exist.
  return {Frame_Family::Dated, Skin_Slot::LED, parent_type, parent_number};
}

void BasicLEDFrame::ShowContextMenu(int x, int y) { PopupMenu(menu.get(), x, y); }

// The menu opens at the client origin whatever the event's position.
void BasicLEDFrame::OnContextMenu4(wxContextMenuEvent&) { ShowContextMenu(0, 0); }

void BasicLEDFrame::OnContextMenu3(wxCommandEvent& event) {
  Run_Menu_Command(*this, event, &BasicLEDFrame::OnCenter, &BasicLEDFrame::OnHideme,
                   &BasicLEDFrame::OnAOT, &BasicLEDFrame::OnSetT);
}

void BasicLEDFrame::OnCenter(wxCommandEvent&) { Center_Frames_Of(Item()); }
void BasicLEDFrame::OnHideme(wxCommandEvent&) { Hide_Frames_Of(Item()); }
void BasicLEDFrame::OnAOT(wxCommandEvent&) { Swap_On_Top(Item()); }
void BasicLEDFrame::OnSetT(wxCommandEvent&) { Open_Transparency_For(Item(), wxSize(250, 150)); }

// Closing hides this frame's skin instead of destroying the frame.
void BasicLEDFrame::OnQuit(wxCloseEvent& event) { Refuse_Close(event, Item()); }
