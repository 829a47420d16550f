#pragma once

#include "platform/tick_timer.h"

namespace platform {

/// The program's tick timers: a timerfd on the monotonic clock watched by the
/// toolkit's event loop. Its expiries are added up on the GUI thread when the loop
/// gets to them, so a busy spell is caught up on the next pass. Needs the toolkit's
/// application object when a timer starts.
Tick_Timer_Source& Event_Loop_Tick_Timers();

}  // namespace platform
