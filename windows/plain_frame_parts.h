#pragma once

class wxFrame;
class wxPanel;
class wxSizer;

/// The 600 x 600 panel at the frame's top-left that carries a plain frame's controls.
wxPanel* Make_Plain_Panel(wxFrame& frame);

/// Lays the panel's controls out with the sizer and fits the frame around them.
void Fit_To_Row(wxFrame& frame, wxPanel& panel, wxSizer* sizer);
