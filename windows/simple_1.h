#pragma once

#include <wx/menu.h>
#include <wx/stattext.h>

#include <memory>

#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

/// A plain-text frame of a countdown or count-up: one line of text.
class Simple_1 : public Skin_Frame {
 public:
  Simple_1(const wxString& title, long style);

  wxStaticText* m_text = nullptr;
  std::unique_ptr<wxMenu> menu;
  int parent_type = 0;
  int parent_number = 0;

  /// Pops the context menu up at a client point; returns when it has closed.
  void ShowContextMenu(int x, int y);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnContextMenu3(wxCommandEvent& event);
  void OnCenter(wxCommandEvent& event);
  void OnHideme(wxCommandEvent& event);
  void OnAOT(wxCommandEvent& event);
  void OnSetT(wxCommandEvent& event);
  void OnQuit(wxCloseEvent& event);

 private:
  void OnInit();
  Frame_Owner Item() const;
};
