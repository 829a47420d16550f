#pragma once

class wxTopLevelWindow;

// What the item frames need of the toolkit's X11 backend beyond the toolkit's
// own interface.

/// Calls mapped(data) each time the window manager has mapped the frame, after
/// it has placed it by its own rule.
void Notify_Each_Mapping(wxTopLevelWindow& frame, void (*mapped)(void* data), void* data);

/// The screen position of the frame's outer top-left corner, decorations
/// included, as the X server has it now; false when the frame has no window.
bool Outer_Position_On_Screen(const wxTopLevelWindow& frame, int& x, int& y);

/// Sets the window manager's opacity of the frame (0 clear, 255 opaque); a
/// compositing manager applies it, without one nothing changes on the screen.
void Apply_Window_Opacity(wxTopLevelWindow& frame, int alpha);
