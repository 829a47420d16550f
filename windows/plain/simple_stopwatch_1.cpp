/*
 * Builds the plain-text frame of a stopwatch or timer: the time label and the two buttons in one
 * horizontal row, with the frame fitted to that row.
 */
#include "windows/plain/simple_stopwatch_1.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "windows/plain/plain_frame_parts.h"

// Per_Popup makes the context menu again for each popup.
Simple_Stopwatch_1::Simple_Stopwatch_1(const wxString& title, long style)
    : Skin_Frame_Plumbing(title, wxSize(250, 150), style, Frame_Family::Stopwatch, Skin_Slot::Plain,
                          Menu_Built::Per_Popup),
      Stopwatch_Controls(Skin_Slot::Plain) {
  OnInit();
}

void Simple_Stopwatch_1::OnInit() {
  auto* panel = Make_Plain_Panel(*this);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  // The label keeps the measured size of this placeholder text.
  m_text = Make_Time_Label(*panel, "00/00/00 00:00:00");
  const Button_Ids ids = Add_Buttons(*panel, *this, wxDefaultPosition, wxDefaultPosition);
  StartStopBut = ids.start_stop;
  RestBut = ids.reset;
  // The label first, then the two buttons, each with a 5-pixel margin on every side.
  for (wxWindow* control : {static_cast<wxWindow*>(m_text), static_cast<wxWindow*>(button),
                            static_cast<wxWindow*>(button2)})
    sizer->Add(control, 0, wxALL | wxALIGN_CENTER, 5);
  Fit_To_Row(*this, *panel, sizer);
}
