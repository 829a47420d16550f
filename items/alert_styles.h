#pragma once

#include <wx/defs.h>

// Frame styles of the schedule's alerts. The display-free side cannot include the
// toolkit's top-level header, so the box bits are spelled out here; the alert frames
// check them against the toolkit's own at compile time.
inline constexpr long Alert_Style_Caption_Only = wxCAPTION | wxCLIP_CHILDREN;
inline constexpr long Alert_Style_Default_Frame =
    0x0800 /*system menu*/ | 0x0040 /*resize border*/ | 0x0400 /*minimise box*/ |
    0x0200 /*maximise box*/ | 0x1000 /*close box*/ | wxCAPTION | wxCLIP_CHILDREN;
/// Countdowns' alerts have no close box; notifications' are ordinary frames.
inline constexpr long Countdown_Alert_Style = Alert_Style_Caption_Only;
inline constexpr long Notification_Alert_Style = Alert_Style_Default_Frame;
