#pragma once

#include "platform/tick_timer.h"

namespace platform {

/// The program's tick timers: each counts the whole 100 ms periods of the monotonic
/// clock since it started, reckoned when read. Nothing wakes the program to count,
/// and a busy spell costs no expiries.
Tick_Timer_Source& Monotonic_Tick_Timers();

}  // namespace platform
