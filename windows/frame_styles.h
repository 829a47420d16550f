#pragma once

#include <wx/frame.h>

// The styles of the plain-text and LED frames; each twin adds wxSTAY_ON_TOP.

/// A fixed-size standard frame.
inline constexpr long PLAIN_FRAME_STYLE = wxDEFAULT_FRAME_STYLE & ~wxRESIZE_BORDER;
inline constexpr long PLAIN_TWIN_STYLE = PLAIN_FRAME_STYLE | wxSTAY_ON_TOP;

/// A fixed-size standard frame without a maximize box.
inline constexpr long LED_FRAME_STYLE = wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX);
inline constexpr long LED_TWIN_STYLE = LED_FRAME_STYLE | wxSTAY_ON_TOP;
