#include "windows/plain_frame_parts.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxPanel* Make_Plain_Panel(wxFrame& frame) {
  auto* panel = new wxPanel(&frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 600), wxTAB_TRAVERSAL);
  panel->SetBackgroundStyle(wxBG_STYLE_SYSTEM);  // as the frame's: no erase DC per repaint
  return panel;
}

// Its font and colours are fixed as the theme gives them now: asked on every repaint,
// the toolkit would make a native label each time to read them from.
Time_Label* Make_Time_Label(wxPanel& panel, const wxString& first_text) {
  auto* label = new Time_Label(&panel, wxID_ANY, first_text, wxPoint(40, 60), wxDefaultSize,
                               wxST_NO_AUTORESIZE);
  label->SetFont(label->GetFont());
  label->SetForegroundColour(label->GetForegroundColour());
  label->SetBackgroundColour(label->GetBackgroundColour());
  return label;
}

// The controls are the panel's children, so the sizer is the panel's: the toolkit
// asserts when a frame's sizer manages its grandchildren. The client area takes
// the row's size, as a sizer on the frame would give it.
void Fit_To_Row(wxFrame& frame, wxPanel& panel, wxSizer* sizer) {
  panel.SetSizer(sizer);
  frame.SetClientSize(sizer->GetMinSize());
  panel.Layout();
}
