#pragma once

namespace platform {

/// A running 100 ms periodic timer whose expiries are counted on the GUI thread.
/// A stopwatch or timer record owns one while it runs.
class TickTimer {
 public:
  virtual ~TickTimer() = default;
  /// Expiries counted since the timer was started (reading does not reset it).
  virtual int Count() const = 0;
};

}  // namespace platform
