#pragma once

class wxBitmap;
class wxWindow;

namespace platform {

/// Puts picture on the window's client area at once, its top-left corner at the
/// origin, outside any paint; false when the window cannot be drawn on that way now
/// (not viewable, or a backend that shows only what a paint draws).
bool Draw_Now(wxWindow& window, const wxBitmap& picture);

}  // namespace platform
