#pragma once

// The native static text first: after the generic header it is left out.
#include <wx/stattext.h>
//
#include <wx/generic/stattextg.h>

class wxFrame;
class wxPanel;
class wxSizer;

/// A plain frame's line of text. The toolkit's generic static text, drawn on its own
/// window: a native label given a new text has its whole frame work out its size again
/// with the window system, for every item every second.
class Time_Label : public wxGenericStaticText {
 public:
  Time_Label(wxWindow* parent, const wxString& text, const wxPoint& position, const wxSize& size);

  wxVisualAttributes GetDefaultAttributes() const override;

 private:
  void On_Paint(wxPaintEvent& event);
};

/// The line of text on a plain frame's panel; it keeps the size of its first text.
Time_Label* Make_Time_Label(wxPanel& panel, const wxString& first_text);

/// The 600 x 600 panel at the frame's top-left that carries a plain frame's controls.
wxPanel* Make_Plain_Panel(wxFrame& frame);

/// Lays the panel's controls out with the sizer and fits the frame around them.
void Fit_To_Row(wxFrame& frame, wxPanel& panel, wxSizer* sizer);
