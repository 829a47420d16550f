#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/region.h>

class wxCloseEvent;
class wxMouseEvent;
class wxMouseCaptureLostEvent;
class wxMoveEvent;
class wxTopLevelWindow;
class wxWindow;

// What the two picture frame classes share.

/// The frame styles: no title bar, cut to a shape, no task-bar entry; the twin
/// adds wxSTAY_ON_TOP.
inline constexpr long PICTURE_FRAME_STYLE = wxBORDER_SIMPLE | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR;
inline constexpr long PICTURE_TWIN_STYLE = PICTURE_FRAME_STYLE | wxSTAY_ON_TOP;

/// The pixels of the shape image that are not key colour; empty for an empty bitmap.
wxRegion Shape_Region(const wxBitmap& shape, int tolerance);

/// Left button down: the mouse captured for the frame, the grab offset kept: where
/// the pointer is on the frame, whether or not the window manager has put the
/// frame where it was asked to stand yet.
void Begin_Drag(wxTopLevelWindow& frame, const wxMouseEvent& event, int& deltaX, int& deltaY);
/// A motion with the left button down puts the frame under the pointer again;
/// true when it did.
bool Follow_Drag(wxWindow& frame, const wxMouseEvent& event, int deltaX, int deltaY);
/// Left button up: the capture given back, if the frame still has it. A drag that
/// brought no motion it `followed` puts the frame under the pointer where the button
/// went up; true when that moved it. The toolkit drops the motion that waited while a
/// busy program lagged behind, so a quick drag may come as only a press and a release.
bool End_Drag(wxWindow& frame, const wxMouseEvent& event, int deltaX, int deltaY, bool followed);

/// A picture frame outlives every request to close it: its skin holds it for the
/// whole run. A close that cannot be refused (the session ends) ends the program,
/// saving, as "Exit" does.
void Refuse_Picture_Close(wxCloseEvent& event);
