#pragma once

#include <wx/frame.h>

/// A fixed-size standard frame; its twin adds wxSTAY_ON_TOP.
inline constexpr long PLAIN_FRAME_STYLE = wxDEFAULT_FRAME_STYLE & ~wxRESIZE_BORDER;
inline constexpr long PLAIN_TWIN_STYLE = PLAIN_FRAME_STYLE | wxSTAY_ON_TOP;
