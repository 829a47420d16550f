#pragma once

/// The repeating timer that drives scrolling, so that placement and scrolling
/// run without the toolkit's event loop.
class ScrollTimer {
 public:
  virtual ~ScrollTimer() = default;
  /// Starts, or restarts, firing every intervalMs milliseconds.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};
