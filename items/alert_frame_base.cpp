#include "items/alert_frame_base.h"

#include <wx/button.h>
#include <wx/gdicmn.h>

#include <algorithm>

#include "items/alert_buttons.h"
#include "items/fixed_ids.h"
#include "items/window_icon.h"
#include "platform/frame_mapping.h"

namespace {

// Only the buttons may close a frame that has no close box.
void Refuse_Close_Without_Box(wxFrame& frame) {
  frame.Bind(wxEVT_CLOSE_WINDOW, [&frame](wxCloseEvent& event) {
    if (!frame.HasFlag(wxCLOSE_BOX) && event.CanVeto())
      event.Veto();
    else
      event.Skip();
  });
}

}  // namespace

Alert_Frame::Alert_Frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Alert_Frame::OnInit() {
#ifdef __WXGTK__
  m_deferShow = false;  // the toolkit's deferred first show places the frame anew
#endif
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
  Refuse_Close_Without_Box(*this);
}

void Alert_Frame::Make_Panel_And_Text(const wxString& text, int text_x) {
  panel = new wxPanel(this, 0, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  // Names, comments and messages are the user's text: an "&" in them marks no key.
  m_text = new wxStaticText(panel, wxID_ANY, wxControl::EscapeMnemonics(text), wxPoint(text_x, 20));
}

void Alert_Frame::Make_Button(wxWindowID id, const wxString& label, int x) {
  new wxButton(panel, id, label, wxPoint(x, 55));
}

// The text is not wrapped, so a frame too narrow for its widest line grows to
// show it whole, up to the screen's width; the buttons move right by half the
// added width to stay centred. Then it is centred, also once it is mapped.
void Alert_Frame::Fit_To_Text_And_Centre() {
  constexpr int right_margin = 20;
  const int decoration = GetSize().x - GetClientSize().x;
  const int needed = m_text->GetPosition().x + m_text->GetBestSize().x + right_margin + decoration;
  const int wanted = std::min(needed, wxGetDisplaySize().x);
  const int added = wanted - GetSize().x;
  if (added > 0) {
    SetSize(wanted, GetSize().y);
    for (wxWindow* child : panel->GetChildren())
      if (child != m_text) child->Move(child->GetPosition() + wxPoint(added / 2, 0));
  }
  Centre_Now_And_When_Mapped(*this);
}

void Item_Alert_Frame::Init_For_Item(const wxString& text, int owner, int index, int finish_x) {
  Make_Panel_And_Text(text, 60);
  Make_Button(ID_FINISH, "Finish", finish_x);
  Bind(wxEVT_BUTTON, &Item_Alert_Frame::onOKclick, this, ID_FINISH);
  which_homestar = owner;
  which_number = index;
}

void Item_Alert_Frame::onOKclick(wxCommandEvent&) {
  Close(true);
  Press_Finish(which_homestar, which_number);
}

void Finish_Or_Snooze_Frame::Init(const wxString& text, int owner, int index) {
  Init_For_Item(text, owner, index, 70);
  Make_Button(ID_SNOOZE, "Snooze", 155);
  Bind(wxEVT_BUTTON, &Finish_Or_Snooze_Frame::onSnoozeclick, this, ID_SNOOZE);
  Fit_To_Text_And_Centre();
}
