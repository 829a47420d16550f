#include "items/alert_frame_base.h"

#include <wx/button.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "items/alert_buttons.h"
#include "items/fixed_ids.h"
#include "items/window_icon.h"
#include "platform/decorated_size.h"
#include "platform/frame_content.h"
#include "platform/frame_settling.h"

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
// show it whole, up to the width of the monitor it opens on; the buttons move right
// by half the added width to stay centred. The height it was made with is its outer
// height, the title bar inside it, unless the client area that leaves is too low for
// the text and the buttons: then it grows to hold them. Laid out once by the
// toolkit's estimate of its decoration and again, exactly, once the window manager
// has framed it; then centred by its outer size.
void Alert_Frame::Fit_To_Text_And_Centre() {
  const wxSize made = GetSize();
  std::vector<std::pair<wxWindow*, wxPoint>> buttons;
  for (wxWindow* child : panel->GetChildren())
    if (child != m_text) buttons.emplace_back(child, child->GetPosition());
  const auto width_for = [this, made](const Frame_Decoration& decoration) {
    constexpr int right_margin = 20;
    const int needed =
        m_text->GetPosition().x + m_text->GetBestSize().x + right_margin + decoration.width;
    return std::max(made.x, std::min(needed, Message_Monitor_Area().width));
  };
  const auto place_buttons = [made, buttons](int width) {
    for (const auto& [button, at] : buttons) button->Move(at + wxPoint((width - made.x) / 2, 0));
  };
  const int estimated = width_for(Current_Decoration(*this));
  if (estimated != made.x) SetSize(estimated, made.y);
  place_buttons(estimated);
  Size_By_Decoration(*this, [this, made, width_for,
                             place_buttons](const Frame_Decoration& decoration) {
    const int width = width_for(decoration);
    const platform::Pixel_Size client = platform::Client_Within_Outer(
        {width, made.y}, {decoration.width, decoration.height}, {0, Least_Client_Size(*this).y});
    SetClientSize(client.width, client.height);
    place_buttons(width);
  });
  Centre_On_Message_Monitor(*this);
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
