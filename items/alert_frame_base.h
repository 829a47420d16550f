#pragma once

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

/// What every alert frame shares: its creation, the panel and the message text.
class Alert_Frame : public wxFrame {
 public:
  Alert_Frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style);

  wxStaticText* m_text = nullptr;
  wxStaticText* m_text2 = nullptr;
  wxStaticText* m_text3 = nullptr;
  wxPanel* panel = nullptr;

 protected:
  /// The panel with the message at (text_x, 20); the buttons go on it after.
  void Make_Panel_And_Text(const wxString& text, int text_x);
  void Make_Button(wxWindowID id, const wxString& label, int x);
  /// The last step of each Init, once every button is on the panel.
  void Fit_To_Text_And_Centre();

 private:
  void OnInit();
};

/// An alert about one item, found by owner code and index, with a "Finish" button.
class Item_Alert_Frame : public Alert_Frame {
 public:
  using Alert_Frame::Alert_Frame;

  int which_homestar = 0;
  int which_number = 0;

 protected:
  /// The panel, the message at (60, 20) and "Finish" at (finish_x, 55).
  void Init_For_Item(const wxString& text, int owner, int index, int finish_x);
  void onOKclick(wxCommandEvent& event);
};

/// An item alert with "Finish" and "Snooze"; what "Snooze" does is the frame's own.
class Finish_Or_Snooze_Frame : public Item_Alert_Frame {
 public:
  using Item_Alert_Frame::Item_Alert_Frame;
  void Init(const wxString& text, int owner, int index);

 private:
  virtual void onSnoozeclick(wxCommandEvent& event) = 0;
};
