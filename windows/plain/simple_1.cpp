/*
 * Builds the plain-text frame of a countdown or count-up: one time label, centred in a vertical
 * sizer, with the frame fitted around it.
 */
#include "windows/plain/simple_1.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "windows/plain/plain_frame_parts.h"

Simple_1::Simple_1(const wxString& title, long style)
    : Skin_Frame_Plumbing(title, wxSize(250, 150), style, Frame_Family::Dated, Skin_Slot::Plain) {
  OnInit();
}

void Simple_1::OnInit() {
  auto* panel = Make_Plain_Panel(*this);
  m_text = Make_Time_Label(*panel, ".....00/00/00 00:00:00.....");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_text, 0, wxALL | wxALIGN_CENTER, 5);
  Fit_To_Row(*this, *panel, sizer);
}
