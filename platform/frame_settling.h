#pragma once

#include <functional>

class wxRect;
class wxSize;
class wxTopLevelWindow;

// Sizing and centring frames by their outer size. The window manager reports the
// frame it puts around a window when it maps the window, some only after it has
// mapped it, and the toolkit takes that report in at a moment that changes from run
// to run; done again once the frame is mapped and again when the report comes later,
// sizing and centring come out the same on every run.

/// How much wider and taller a frame's outer rectangle is than its client area.
struct Frame_Decoration {
  int width = 0;
  int height = 0;
};

/// Calls sized(decoration) with the decoration the window manager reports, each time
/// it has mapped the frame and each time it reports the mapped frame's decoration
/// (some do only after mapping), before any centring of the frame is done again; not
/// once the frame's client area has been resized since (by the user, say). A later
/// call replaces the earlier one.
void Size_By_Decoration(wxTopLevelWindow& frame,
                        std::function<void(const Frame_Decoration&)> sized);

/// Keeps the outer size the frame has now, the window manager's frame inside it;
/// where the client area that leaves cannot hold least_client(), the frame grows in
/// that direction just enough to hold it.
void Keep_Outer_Size(wxTopLevelWindow& frame, std::function<wxSize()> least_client);

/// What a centring does once the window manager maps the frame.
enum class Centring_Later {
  /// Centres it again by the outer size reported then, and once more when the window
  /// manager reports the frame only after mapping it; nothing when it is mapped already.
  Again,
  /// Nothing: the frame is placed elsewhere before it is shown.
  Not_Again,
};

/// Centres the frame by its outer size in the work area of the monitor that messages
/// go to: the primary one, or the one holding the pointer when none is.
void Centre_On_Message_Monitor(wxTopLevelWindow& frame,
                               Centring_Later later = Centring_Later::Again);

/// The same on the monitor that a window's outer rectangle on the screen stands on.
void Centre_On_Monitor_Of(wxTopLevelWindow& frame, const wxRect& beside,
                          Centring_Later later = Centring_Later::Again);

/// Drops a centring that waits for the window manager to map the frame: for a move
/// asked for since, which the centring would undo.
void Forget_Centring(wxTopLevelWindow& frame);

/// The frame's decoration as the window manager reports it; until it has, the
/// toolkit's estimate.
Frame_Decoration Current_Decoration(const wxTopLevelWindow& frame);

/// The work area of the monitor that messages go to.
wxRect Message_Monitor_Area();
