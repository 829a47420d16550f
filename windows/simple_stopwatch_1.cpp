/*
 * Builds the plain-text frame of a stopwatch or timer: a panel holding the time label and Start
 * and Reset buttons in one horizontal row, on the shared plumbing with a context menu built per
 * popup. Each button's click is bound by its own drawn id. Clicks go to Start_Stop_Pressed or
 * Reset_Pressed with the Plain slot and this frame's Which_updown and Which_stopwatch.
 */
#include "windows/simple_stopwatch_1.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "items/window_icon.h"
#include "windows/frame_commands.h"
#include "windows/plain_frame_parts.h"

Simple_Stopwatch_1::Simple_Stopwatch_1(const wxString& title, long style)
    : Skin_Frame_Plumbing(title, wxSize(250, 150), style, Frame_Family::Stopwatch, Skin_Slot::Plain,
                          Menu_Built::Per_Popup) {
  OnInit();
}

void Simple_Stopwatch_1::OnInit() {
  auto* panel = Make_Plain_Panel(*this);
  if (Window_Icon.IsOk()) SetIcon(Window_Icon);
  Centre(wxBOTH);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  m_text =
      new wxStaticText(panel, wxID_ANY, "00/00/00 00:00:00", wxPoint(40, 60), wxDefaultSize, 0);
  // One draw gives both ids, each used by one button and its Bind.
  const Button_Ids ids = Draw_Button_Ids(Button_Id_Random());
  StartStopBut = ids.start_stop;
  RestBut = ids.reset;
  button = new wxButton(panel, StartStopBut, "Start", wxDefaultPosition, wxDefaultSize, 0);
  button2 = new wxButton(panel, RestBut, "Reset", wxDefaultPosition, wxDefaultSize, 0);
  Bind(wxEVT_BUTTON, &Simple_Stopwatch_1::Startstopmethod, this, StartStopBut);
  Bind(wxEVT_BUTTON, &Simple_Stopwatch_1::ResetMethod, this, RestBut);
  Bind(wxEVT_CONTEXT_MENU, &Simple_Stopwatch_1::OnContextMenu, this);
  // The list order is the row order: label, then Start, then Reset, each with a 5-pixel border.
  for (wxWindow* control : {static_cast<wxWindow*>(m_text), static_cast<wxWindow*>(button),
                            static_cast<wxWindow*>(button2)})
    sizer->Add(control, 0, wxALL | wxALIGN_CENTER, 5);
  // Fitting comes after all three controls are in the sizer, so the frame is sized to the whole
  // row.
  Fit_To_Row(*this, *panel, sizer);
}

void Simple_Stopwatch_1::Startstopmethod(wxCommandEvent&) {
  Start_Stop_Pressed(Skin_Slot::Plain, Which_updown, Which_stopwatch);
}

void Simple_Stopwatch_1::ResetMethod(wxCommandEvent&) {
  Reset_Pressed(Skin_Slot::Plain, Which_updown, Which_stopwatch);
}
