#pragma once

class wxTopLevelWindow;

// What the item frames need of the toolkit's X11 backend beyond the toolkit's
// own interface.

/// Calls mapped(data) each time the window manager has mapped the frame, after
/// it has placed it by its own rule.
void Notify_Each_Mapping(wxTopLevelWindow& frame, void (*mapped)(void* data), void* data);

/// Centres the frame on the screen now and again when the window manager first
/// maps it: a frame shown before the window manager has settled (on the first
/// ticks after start-up) is otherwise put where the window manager likes.
void Centre_Now_And_When_Mapped(wxTopLevelWindow& frame);

/// The screen position of the frame's outer top-left corner, decorations
/// included, as the X server has it now; false when the frame has no window.
bool Outer_Position_On_Screen(const wxTopLevelWindow& frame, int& x, int& y);

/// Sets the window manager's opacity of the frame (0 clear, 255 opaque); a
/// compositing manager applies it, without one nothing changes on the screen.
void Apply_Window_Opacity(wxTopLevelWindow& frame, int alpha);
