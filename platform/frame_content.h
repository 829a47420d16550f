#pragma once

#include <wx/gdicmn.h>

class wxWindow;

/// The least client area that shows all of a frame's content whole: each child laid
/// out by a sizer needs the sizer's least size, one holding controls placed by hand the
/// box round them, and any other child its best size, each from where it stands.
wxSize Least_Client_Size(const wxWindow& frame);
