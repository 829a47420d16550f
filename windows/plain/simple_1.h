#pragma once

#include "windows/plain/plain_frame_parts.h"
#include "windows/skin_frame_plumbing.h"

/// A plain-text frame of a countdown or count-up: one line of text.
class Simple_1 : public Skin_Frame_Plumbing {
 public:
  Simple_1(const wxString& title, long style);

  Time_Label* m_text = nullptr;

 private:
  void OnInit();
};
