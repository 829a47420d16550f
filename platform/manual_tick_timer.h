#pragma once

#include <memory>
#include <set>

#include "platform/tick_timer.h"

namespace platform {

/// Tick timers that count only when told to: tests drive the counts without waiting.
class Manual_Tick_Timers final : public Tick_Timer_Source {
 public:
  Manual_Tick_Timers() = default;
  ~Manual_Tick_Timers() override;
  Manual_Tick_Timers(const Manual_Tick_Timers&) = delete;
  Manual_Tick_Timers& operator=(const Manual_Tick_Timers&) = delete;

  std::unique_ptr<TickTimer> Start() override;

  /// Every running timer of this source counts this many more expiries.
  void Advance(int ticks);
  /// Timers of this source that run now.
  int Running() const { return static_cast<int>(m_running.size()); }

 private:
  class Timer;
  std::set<Timer*> m_running;
};

}  // namespace platform
