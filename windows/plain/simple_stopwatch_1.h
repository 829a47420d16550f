#pragma once

#include "windows/frame_commands.h"
#include "windows/plain/plain_frame_parts.h"
#include "windows/skin_frame_plumbing.h"

/// A plain-text frame of a stopwatch or timer: its time, "Start"/"Stop" and "Reset".
/// It builds its context menu for each popup and frees it when the popup has closed.
class Simple_Stopwatch_1 : public Skin_Frame_Plumbing, public Stopwatch_Controls {
 public:
  Simple_Stopwatch_1(const wxString& title, long style);

  Time_Label* m_text = nullptr;
  int StartStopBut = 0;
  int RestBut = 0;

 private:
  void OnInit();
};
