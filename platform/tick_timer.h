#pragma once

#include <memory>

#include "platform/seam.h"

namespace platform {

/// A running 100 ms periodic timer whose expiries are counted on the GUI thread.
/// A stopwatch or timer record owns one while it runs.
class TickTimer {
 public:
  virtual ~TickTimer() = default;
  /// Expiries counted since the timer was started (reading does not reset it).
  virtual int Count() const = 0;
};

/// At most this many tick timers run at once, all stopwatches and timers together.
inline constexpr int MAX_TICK_TIMERS = 16;

/// Makes running tick timers: the event loop's in the program, a manual one in tests.
class Tick_Timer_Source {
 public:
  virtual ~Tick_Timer_Source() = default;
  /// A started timer, or nullptr when none can be had.
  virtual std::unique_ptr<TickTimer> Start() = 0;
};

/// The source in use. The default has no timers, so every start gets none until the
/// program installs the event loop's.
Seam<Tick_Timer_Source>& Tick_Timer_Source_Seam();

/// A new running tick timer from the installed source; nullptr when MAX_TICK_TIMERS
/// already run or when the source has none.
std::unique_ptr<TickTimer> Start_Tick_Timer();
/// Tick timers alive now (started through Start_Tick_Timer and not yet dropped).
int Running_Tick_Timers();

}  // namespace platform
