#pragma once

#include <wx/frame.h>

/// A fixed-size standard frame without a maximize box; its twin adds wxSTAY_ON_TOP.
inline constexpr long LED_FRAME_STYLE = wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX);
inline constexpr long LED_TWIN_STYLE = LED_FRAME_STYLE | wxSTAY_ON_TOP;
