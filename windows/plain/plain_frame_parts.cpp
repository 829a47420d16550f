#include "windows/plain/plain_frame_parts.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <map>

wxPanel* Make_Plain_Panel(wxFrame& frame) {
  auto* panel = new wxPanel(&frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 600), wxTAB_TRAVERSAL);
  panel->SetBackgroundStyle(wxBG_STYLE_SYSTEM);  // as the frame's: no erase DC per repaint
  return panel;
}

namespace {

/// What a native label of the text would take, so the frames keep their sizes; the
/// frames' first texts are few, and each is measured once.
wxSize Native_Label_Size(wxWindow& parent, const wxString& text) {
  static std::map<wxString, wxSize> measured;
  if (const auto found = measured.find(text); found != measured.end()) return found->second;
  auto* native = new wxStaticText(&parent, wxID_ANY, text);
  const wxSize size = native->GetBestSize();
  native->Destroy();
  return measured[text] = size;
}

}  // namespace

Time_Label::Time_Label(wxWindow* parent, const wxString& text, const wxPoint& position,
                       const wxSize& size)
    : wxGenericStaticText(parent, wxID_ANY, text, position, size, wxST_NO_AUTORESIZE) {
  Bind(wxEVT_PAINT, &Time_Label::On_Paint, this);
}

// One line at the top left, always enabled and without mnemonics: the generic paint
// draws it at the same place, but measures it with the font first, and the device
// context's DrawText measures it again afterwards, for a bounding box nothing reads.
// Measuring cost more than drawing, every second on every shown frame.
void Time_Label::On_Paint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (wxGraphicsContext* context = dc.GetGraphicsContext())
    context->DrawText(GetLabelText(), 0, 0);
  else
    dc.DrawText(GetLabelText(), 0, 0);
}

// The theme's font and colours, read once: asked of the toolkit, each label would make a
// native widget to read them from on every repaint, and given them, each would load a style
// sheet for every one of them.
wxVisualAttributes Time_Label::GetDefaultAttributes() const {
  static const wxVisualAttributes theme = wxGenericStaticText::GetDefaultAttributes();
  return theme;
}

Time_Label* Make_Time_Label(wxPanel& panel, const wxString& first_text) {
  return new Time_Label(&panel, first_text, wxPoint(40, 60), Native_Label_Size(panel, first_text));
}

// The controls are the panel's children, so the sizer is the panel's: the toolkit
// asserts when a frame's sizer manages its grandchildren. The client area takes
// the row's size, as a sizer on the frame would give it.
void Fit_To_Row(wxFrame& frame, wxPanel& panel, wxSizer* sizer) {
  panel.SetSizer(sizer);
  frame.SetClientSize(sizer->GetMinSize());
  panel.Layout();
}
