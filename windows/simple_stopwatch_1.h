#pragma once

#include <wx/button.h>
#include <wx/stattext.h>

#include "windows/skin_frame_plumbing.h"

/// A plain-text frame of a stopwatch or timer: its time, "Start"/"Stop" and "Reset".
/// It builds its context menu for each popup and frees it when the popup has closed.
class Simple_Stopwatch_1 : public Skin_Frame_Plumbing {
 public:
  Simple_Stopwatch_1(const wxString& title, long style);

  wxStaticText* m_text = nullptr;
  wxButton* button = nullptr;   // Start/Stop
  wxButton* button2 = nullptr;  // Reset
  int StartStopBut = 0;
  int RestBut = 0;
  int Which_stopwatch = 0;
  int Which_updown = 0;

  void Startstopmethod(wxCommandEvent& event);
  void ResetMethod(wxCommandEvent& event);

 private:
  void OnInit();
};
