#pragma once

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>

#include "items/fixed_ids.h"

class TListbox;

/// The button panel beside a list of items: its "Select" applies the list's window
/// action to the chosen item and closes the list.
class MyPanel : public wxPanel {
 public:
  static constexpr int ID_SELECT = ID_LIST_SELECT;

  MyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

  wxListBox* m_lb = nullptr;  // the list of the window that holds the panel
  wxButton* m_clearb = nullptr;
  int What_do_I_do = 0;   // a Window_Action
  int What_do_it_to = 0;  // a Window_Kind
  TListbox* Whosmydadday = nullptr;

  // Each fills the list with its kind's names in table order and adds "Select".
  void Setup_Countups();
  void Setup_Countdowns();
  void Setup_Stopwatches();
  void Setup_Stopwatches_down();

  /// What "Select" and a double click do: the action on the selected entry, if
  /// there is one, then the list closes.
  void Apply_And_Close();

 private:
  void Setup(int kind);
  void OnClear(wxCommandEvent& event);
};
