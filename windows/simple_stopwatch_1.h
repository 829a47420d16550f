#pragma once

#include <wx/button.h>
#include <wx/stattext.h>

#include "windows/skin_frame.h"
#include "windows/skin_slot.h"

/// A plain-text frame of a stopwatch or timer: its time, "Start"/"Stop" and "Reset".
class Simple_Stopwatch_1 : public Skin_Frame {
 public:
  Simple_Stopwatch_1(const wxString& title, long style);

  wxStaticText* m_text = nullptr;
  wxButton* button = nullptr;   // Start/Stop
  wxButton* button2 = nullptr;  // Reset
  int StartStopBut = 0;
  int RestBut = 0;
  int Which_stopwatch = 0;
  int Which_updown = 0;
  int parent_type = 0;
  int parent_number = 0;

  void Startstopmethod(wxCommandEvent& event);
  void ResetMethod(wxCommandEvent& event);
  void OnCenter(wxCommandEvent& event);
  void OnAOT(wxCommandEvent& event);
  void OnSetT(wxCommandEvent& event);
  void OnHideme(wxCommandEvent& event);
  void OnContextMenu3(wxCommandEvent& event);
  /// Builds the menu for this one popup and frees it when the popup has closed.
  void ShowContextMenu(int x, int y);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnQuit(wxCloseEvent& event);

 private:
  void OnInit();
  Frame_Owner Item() const;
};
