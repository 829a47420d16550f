/*
 * Builds the plain-text frame of a dated item: a panel with one centred label in a vertical sizer,
 * fitted to the frame, and a context menu made at start-up. Menu commands reach Run_Menu_Command,
 * which picks among the centre, hide, on-top and transparency handlers. Each handler acts on the
 * item Item() names, built from parent_type and parent_number when called. A close event goes to
 * Refuse_Close with that same item.
 */
#include "windows/simple_1.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "items/window_icon.h"
#include "windows/context_menu.h"
#include "windows/frame_commands.h"
#include "windows/plain_frame_parts.h"

Simple_1::Simple_1(const wxString& title, long style) : Skin_Frame(title, wxSize(250, 150), style) {
  OnInit();
}

void Simple_1::OnInit() {
  auto* panel = Make_Plain_Panel(*this);
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
  menu = Make_Item_Context_Menu();
  Centre(wxBOTH);
  // The label's size when the frame is fitted below comes from this placeholder text.
  m_text = new wxStaticText(panel, wxID_ANY, ".....00/00/00 00:00:00.....", wxPoint(40, 60),
                            wxDefaultSize, 0);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_text, 0, wxALL | wxALIGN_CENTER, 5);
  // The sizer is made and filled before the fit, which sizes the frame to it.
  Fit_To_Row(*this, *panel, sizer);
  Bind(wxEVT_CONTEXT_MENU, &Simple_1::OnContextMenu, this);
  Bind(wxEVT_MENU, &Simple_1::OnContextMenu3, this);
  Bind(wxEVT_CLOSE_WINDOW, &Simple_1::OnQuit, this);
}

// Kind and index are read at each call, so values set after construction are used; both are 0
// until then.
Frame_Owner Simple_1::Item() const {
  return {Frame_Family::Dated, Skin_Slot::Plain, parent_type, parent_number};
}

void Simple_1::ShowContextMenu(int x, int y) { PopupMenu(menu.get(), x, y); }

void Simple_1::OnContextMenu(wxContextMenuEvent& event) {
  // Context_Menu_Point turns the event into the client point the menu opens at.
  const wxPoint point = Context_Menu_Point(*this, event);
  ShowContextMenu(point.x, point.y);
}

void Simple_1::OnContextMenu3(wxCommandEvent& event) {
  Run_Menu_Command(*this, event, &Simple_1::OnCenter, &Simple_1::OnHideme, &Simple_1::OnAOT,
                   &Simple_1::OnSetT);
}

void Simple_1::OnCenter(wxCommandEvent&) { Center_Frames_Of(Item()); }
void Simple_1::OnHideme(wxCommandEvent&) { Hide_Frames_Of(Item()); }
void Simple_1::OnAOT(wxCommandEvent&) { Swap_On_Top(Item()); }
// The transparency dialog is given this frame's own 250 by 150 size.
void Simple_1::OnSetT(wxCommandEvent&) { Open_Transparency_For(Item(), wxSize(250, 150)); }

void Simple_1::OnQuit(wxCloseEvent& event) { Refuse_Close(event, Item()); }
