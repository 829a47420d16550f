#include "items/alert_frames.h"

#include <wx/button.h>
#include <wx/gdicmn.h>

#include <algorithm>

#include "items/alert_buttons.h"
#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/toolkit_text.h"
#include "items/window_icon.h"
#include "platform/frame_mapping.h"

static_assert(Alert_Style_Default_Frame == wxDEFAULT_FRAME_STYLE);

namespace {

// The toolkit asserts on window ids of 32767 and more, so the buttons' fixed ids
// 100005 and 100004 keep their last digits below that limit.
constexpr wxWindowID Finish_Id = 6005;
constexpr wxWindowID Snooze_Id = 6004;
constexpr wxWindowID Ok_Id = 0;

void Take_Window_Icon(wxFrame& frame) {
  if (Window_Icon.IsOk()) frame.SetIcon(Window_Icon);
}

// Only the buttons may close a frame that has no close box.
void Refuse_Close_Without_Box(wxFrame& frame) {
  frame.Bind(wxEVT_CLOSE_WINDOW, [&frame](wxCloseEvent& event) {
    if (!frame.HasFlag(wxCLOSE_BOX) && event.CanVeto())
      event.Veto();
    else
      event.Skip();
  });
}

wxPanel* Make_Panel(wxFrame& frame) {
  return new wxPanel(&frame, 0, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

wxStaticText* Make_Text(wxPanel* panel, const wxString& text, int x) {
  return new wxStaticText(panel, wxID_ANY, text, wxPoint(x, 20));
}

void Make_Button(wxPanel* panel, wxWindowID id, const wxString& label, int x) {
  new wxButton(panel, id, label, wxPoint(x, 55));
}

// The text is not wrapped, so a frame too narrow for its widest line grows to
// show it whole, up to the screen's width; the buttons move right by half the
// added width to stay centred. Then it is centred, also once it is mapped.
void Fit_To_Text_And_Centre(wxFrame& frame, wxPanel& panel, const wxStaticText& text) {
  constexpr int right_margin = 20;
  const int decoration = frame.GetSize().x - frame.GetClientSize().x;
  const int needed = text.GetPosition().x + text.GetBestSize().x + right_margin + decoration;
  const int wanted = std::min(needed, wxGetDisplaySize().x);
  const int added = wanted - frame.GetSize().x;
  if (added > 0) {
    frame.SetSize(wanted, frame.GetSize().y);
    for (wxWindow* child : panel.GetChildren())
      if (child != &text) child->Move(child->GetPosition() + wxPoint(added / 2, 0));
  }
  Centre_Now_And_When_Mapped(frame);
}

}  // namespace

// --- Simple_Message ---

Simple_Message::Simple_Message(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Simple_Message::OnInit() {
#ifdef __WXGTK__
  m_deferShow = false;  // the toolkit's deferred first show places the frame anew
#endif
  Take_Window_Icon(*this);
  Refuse_Close_Without_Box(*this);
}

void Simple_Message::Init(const wxString& text) {
  panel = Make_Panel(*this);
  m_text = Make_Text(panel, text, 20);
  Make_Button(panel, Ok_Id, "Ok", 112);
  Bind(wxEVT_BUTTON, &Simple_Message::onOKclick, this);
  Fit_To_Text_And_Centre(*this, *panel, *m_text);
}

void Simple_Message::onOKclick(wxCommandEvent&) { Close(true); }

// --- Snooze_Message ---

Snooze_Message::Snooze_Message(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Snooze_Message::OnInit() {
#ifdef __WXGTK__
  m_deferShow = false;  // the toolkit's deferred first show places the frame anew
#endif
  Take_Window_Icon(*this);
  Refuse_Close_Without_Box(*this);
}

void Snooze_Message::Init(const wxString& text, int owner, int index) {
  panel = Make_Panel(*this);
  m_text = Make_Text(panel, text, 60);
  Make_Button(panel, Finish_Id, "Finish", 70);
  Make_Button(panel, Snooze_Id, "Snooze", 155);
  Bind(wxEVT_BUTTON, &Snooze_Message::onOKclick, this, Finish_Id);
  Bind(wxEVT_BUTTON, &Snooze_Message::onSnoozeclick, this, Snooze_Id);
  which_homestar = owner;
  which_number = index;
  Fit_To_Text_And_Centre(*this, *panel, *m_text);
}

void Snooze_Message::onOKclick(wxCommandEvent&) {
  Close(true);
  Press_Finish(which_homestar, which_number);
}

void Snooze_Message::onSnoozeclick(wxCommandEvent&) {
  Close(true);
  Press_Snooze_Again(which_homestar, which_number);
}

// --- Finished_Message ---

Finished_Message::Finished_Message(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Finished_Message::OnInit() {
#ifdef __WXGTK__
  m_deferShow = false;  // the toolkit's deferred first show places the frame anew
#endif
  Take_Window_Icon(*this);
  Refuse_Close_Without_Box(*this);
}

void Finished_Message::Init(const wxString& text, int owner, int index) {
  panel = Make_Panel(*this);
  m_text = Make_Text(panel, text, 60);
  Make_Button(panel, Finish_Id, "Finish", 70);
  Make_Button(panel, Snooze_Id, "Snooze", 155);
  Bind(wxEVT_BUTTON, &Finished_Message::onOKclick, this, Finish_Id);
  Bind(wxEVT_BUTTON, &Finished_Message::onSnoozeclick, this, Snooze_Id);
  which_homestar = owner;
  which_number = index;
  Fit_To_Text_And_Centre(*this, *panel, *m_text);
}

void Finished_Message::onOKclick(wxCommandEvent&) {
  Close(true);
  Press_Finish(which_homestar, which_number);
}

void Finished_Message::onSnoozeclick(wxCommandEvent&) {
  Close(true);
  Press_Snooze_At_Finish(which_homestar, which_number);
}

// --- Finished_Message_Single ---

Finished_Message_Single::Finished_Message_Single(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
  OnInit();
}

void Finished_Message_Single::OnInit() {
#ifdef __WXGTK__
  m_deferShow = false;  // the toolkit's deferred first show places the frame anew
#endif
  Take_Window_Icon(*this);
  Refuse_Close_Without_Box(*this);
}

void Finished_Message_Single::Init(const wxString& text, int owner, int index) {
  panel = Make_Panel(*this);
  m_text = Make_Text(panel, text, 60);
  Make_Button(panel, Finish_Id, "Finish", 112);
  Bind(wxEVT_BUTTON, &Finished_Message_Single::onOKclick, this, Finish_Id);
  which_homestar = owner;
  which_number = index;
  Fit_To_Text_And_Centre(*this, *panel, *m_text);
}

void Finished_Message_Single::onOKclick(wxCommandEvent&) {
  Close(true);
  Press_Finish(which_homestar, which_number);
}

// --- the opener ---

namespace {

template <class Frame>
Frame* Make_Frame(const Alert_Request& request) {
  // A top-level frame: the toolkit owns it and destroys it when it closes.
  return new Frame(nullptr, wxID_ANY, To_Shown_Text(request.title), wxDefaultPosition,
                   wxSize(300, 150), request.style);
}

class Toolkit_Alert_Opener final : public Alert_Opener {
 public:
  // Init has fitted and centred each frame; showing is all that is left.
  void Open(const Alert_Request& request) override {
    const wxString text = To_Shown_Text(request.text);
    switch (request.kind) {
      case Alert_Kind::Simple_Message: {
        auto* frame = Make_Frame<Simple_Message>(request);
        frame->Init(text);
        frame->Show();
        break;
      }
      case Alert_Kind::Finished_Message: {
        auto* frame = Make_Frame<Finished_Message>(request);
        frame->Init(text, request.which_homestar, request.which_number);
        frame->Show();
        break;
      }
      case Alert_Kind::Finished_Message_Single: {
        auto* frame = Make_Frame<Finished_Message_Single>(request);
        frame->Init(text, request.which_homestar, request.which_number);
        frame->Show();
        break;
      }
      case Alert_Kind::Snooze_Message: {
        auto* frame = Make_Frame<Snooze_Message>(request);
        frame->Init(text, request.which_homestar, request.which_number);
        frame->Show();
        break;
      }
    }
  }
};

Toolkit_Alert_Opener Frames_Opener;

}  // namespace

void Install_Alert_Frames() { Set_Alert_Opener(&Frames_Opener); }
