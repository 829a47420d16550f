/*
 * Holds the Init and button handlers of the four alert frame classes, and the opener that turns an
 * Alert_Request into one of them. Each button handler closes its frame first, then passes the
 * stored owner and index to the alert_buttons presses. Toolkit_Alert_Opener picks the class by
 * request.kind, and Show creates, inits and shows that frame. Install_Alert_Frames puts this
 * opener into the seam that Open_Alert calls.
 */
#include "items/alert_frames.h"

#include "items/alert_buttons.h"
#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/toolkit_text.h"

// The default style is spelled out by hand in alert_styles.h, so the build stops here if it ever
// differs from the toolkit's own.
static_assert(Alert_Style_Default_Frame == wxDEFAULT_FRAME_STYLE);

namespace {

constexpr wxWindowID Ok_Id = 0;

}  // namespace

void Simple_Message::Init(const wxString& text) {
  Make_Panel_And_Text(text, 20);
  Make_Button(Ok_Id, "Ok", 112);
  // Bound without an id, so any button event reaching the frame closes it; Ok is its only button.
  Bind(wxEVT_BUTTON, &Simple_Message::onOKclick, this);
  Fit_To_Text_And_Centre();
}

void Simple_Message::onOKclick(wxCommandEvent&) { Close(true); }

void Snooze_Message::onSnoozeclick(wxCommandEvent&) {
  Close(true);
  Press_Snooze_Again(which_homestar, which_number);
}

void Finished_Message::onSnoozeclick(wxCommandEvent&) {
  Close(true);
  Press_Snooze_At_Finish(which_homestar, which_number);
}

void Finished_Message_Single::Init(const wxString& text, int owner, int index) {
  // Only "Finish", at x 112, the same place as Simple_Message's Ok.
  Init_For_Item(text, owner, index, 112);
  Fit_To_Text_And_Centre();
}

// --- the opener ---

namespace {

// Item carries owner and index only for frames whose Init takes them; Simple_Message gets none.
template <class Frame, class... Item>
void Show(const Alert_Request& request, Item... item) {
  // A top-level frame: the toolkit owns it and destroys it when it closes.
  auto* frame = new Frame(nullptr, wxID_ANY, To_Shown_Text(request.title), wxDefaultPosition,
                          wxSize(300, 150), request.style);
  frame->Init(To_Shown_Text(request.text), item...);
  // Init has fitted and centred the frame; showing is all that is left.
  frame->Show();
}

class Toolkit_Alert_Opener final : public Alert_Opener {
 public:
  void Open(const Alert_Request& request) override {
    // Read once for every kind; the Simple_Message case does not use them.
    const int owner = request.which_homestar, index = request.which_number;
    switch (request.kind) {
      case Alert_Kind::Simple_Message: Show<Simple_Message>(request); break;
      case Alert_Kind::Finished_Message: Show<Finished_Message>(request, owner, index); break;
      case Alert_Kind::Finished_Message_Single:
        Show<Finished_Message_Single>(request, owner, index);
        break;
      case Alert_Kind::Snooze_Message: Show<Snooze_Message>(request, owner, index); break;
    }
  }
};

}  // namespace

Alert_Opener& Alert_Frames_Opener() {
  // A function-local static, so each call returns the same opener for the whole run.
  static Toolkit_Alert_Opener opener;
  return opener;
}

void Install_Alert_Frames() { Alert_Opener_Seam().Install(&Alert_Frames_Opener()); }
