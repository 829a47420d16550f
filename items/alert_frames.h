#pragma once

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The four alert frames. The caller creates one (no parent, 300 x 150), calls Init,
// which widens it to its text and centres it, shows it, and forgets it; the toolkit
// destroys it when it closes.
// A frame made without a close box closes only through its buttons: a close
// request from the window manager is refused, so no alert can vanish unanswered.

class Simple_Message : public wxFrame {
 public:
  Simple_Message(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style);
  void Init(const wxString& text);

  wxStaticText* m_text = nullptr;
  wxStaticText* m_text2 = nullptr;
  wxStaticText* m_text3 = nullptr;
  wxPanel* panel = nullptr;

 private:
  void OnInit();
  void onOKclick(wxCommandEvent& event);
};

class Snooze_Message : public wxFrame {
 public:
  Snooze_Message(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style);
  void Init(const wxString& text, int owner, int index);

  wxStaticText* m_text = nullptr;
  wxStaticText* m_text2 = nullptr;
  wxStaticText* m_text3 = nullptr;
  wxPanel* panel = nullptr;
  int which_homestar = 0;
  int which_number = 0;

 private:
  void OnInit();
  void onOKclick(wxCommandEvent& event);
  void onSnoozeclick(wxCommandEvent& event);
};

class Finished_Message : public wxFrame {
 public:
  Finished_Message(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style);
  void Init(const wxString& text, int owner, int index);

  wxStaticText* m_text = nullptr;
  wxStaticText* m_text2 = nullptr;
  wxStaticText* m_text3 = nullptr;
  int which_homestar = 0;
  int which_number = 0;
  wxPanel* panel = nullptr;

 private:
  void OnInit();
  void onOKclick(wxCommandEvent& event);
  void onSnoozeclick(wxCommandEvent& event);
};

class Finished_Message_Single : public wxFrame {
 public:
  Finished_Message_Single(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
  void Init(const wxString& text, int owner, int index);

  wxStaticText* m_text = nullptr;
  wxStaticText* m_text2 = nullptr;
  wxStaticText* m_text3 = nullptr;
  int which_homestar = 0;
  int which_number = 0;
  wxPanel* panel = nullptr;

 private:
  void OnInit();
  void onOKclick(wxCommandEvent& event);
};

/// Installs the opener that makes these frames for the schedule's alert requests.
void Install_Alert_Frames();
