#pragma once

#include <wx/stattext.h>

#include "windows/skin_frame_plumbing.h"

/// A plain-text frame of a countdown or count-up: one line of text.
class Simple_1 : public Skin_Frame_Plumbing {
 public:
  Simple_1(const wxString& title, long style);

  wxStaticText* m_text = nullptr;

 private:
  void OnInit();
};
