#pragma once

#include "items/alert_frame_base.h"
#include "items/alert_requests.h"

// The four alert frames. The caller creates one (no parent, 300 x 150), calls Init,
// which widens it to its text and centres it, shows it, and forgets it; the toolkit
// destroys it when it closes.
// A frame made without a close box closes only through its buttons: a close
// request from the window manager is refused, so no alert can vanish unanswered.

class Simple_Message : public Alert_Frame {
 public:
  using Alert_Frame::Alert_Frame;
  void Init(const wxString& text);

 private:
  void onOKclick(wxCommandEvent& event);
};

class Snooze_Message : public Finish_Or_Snooze_Frame {
 public:
  using Finish_Or_Snooze_Frame::Finish_Or_Snooze_Frame;

 private:
  void onSnoozeclick(wxCommandEvent& event) override;
};

class Finished_Message : public Finish_Or_Snooze_Frame {
 public:
  using Finish_Or_Snooze_Frame::Finish_Or_Snooze_Frame;

 private:
  void onSnoozeclick(wxCommandEvent& event) override;
};

class Finished_Message_Single : public Item_Alert_Frame {
 public:
  using Item_Alert_Frame::Item_Alert_Frame;
  void Init(const wxString& text, int owner, int index);
};

/// The opener that makes these frames for the schedule's alert requests.
Alert_Opener& Alert_Frames_Opener();
/// Installs it for the rest of the run; called once at start-up.
void Install_Alert_Frames();
