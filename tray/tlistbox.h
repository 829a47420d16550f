#pragma once

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>

class MyPanel;

/// A list window of one kind's item names with its button panel; destroyed when closed.
class TListbox : public wxFrame {
 public:
  TListbox(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
           const wxSize& size, long style);

  wxListBox* listbox = nullptr;
  wxPanel* panel = nullptr;
  MyPanel* btnPanel = nullptr;

 private:
  void OnInit();
  void OnDblClick(wxCommandEvent& event);
};
