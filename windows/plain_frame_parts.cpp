#include "windows/plain_frame_parts.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxPanel* Make_Plain_Panel(wxFrame& frame) {
  auto* panel = new wxPanel(&frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 600), wxTAB_TRAVERSAL);
  panel->SetBackgroundStyle(wxBG_STYLE_SYSTEM);  // as the frame's: no erase DC per repaint
  return panel;
}

// The controls are the panel's children, so the sizer is the panel's: the toolkit
// asserts when a frame's sizer manages its grandchildren. The client area takes
// the row's size, as a sizer on the frame would give it.
void Fit_To_Row(wxFrame& frame, wxPanel& panel, wxSizer* sizer) {
  panel.SetSizer(sizer);
  frame.SetClientSize(sizer->GetMinSize());
  panel.Layout();
}
