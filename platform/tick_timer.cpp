/*
 * Hands out tick timers from whichever source is installed in the seam and wraps each one in
 * Counted_Tick_Timer. The wrapper raises the file-wide Alive count when a timer starts and lowers
 * it when the timer is destroyed. Start_Tick_Timer refuses once MAX_TICK_TIMERS are alive, before
 * it asks the source for one.
 */
#include "platform/tick_timer.h"

namespace platform {
namespace {

int Alive = 0;

class No_Tick_Timers final : public Tick_Timer_Source {
 public:
  std::unique_ptr<TickTimer> Start() override { return nullptr; }
};

/// Holds a source's timer and counts it against the limit while it lives.
class Counted_Tick_Timer final : public TickTimer {
 public:
  explicit Counted_Tick_Timer(std::unique_ptr<TickTimer> timer) : m_timer(std::move(timer)) {
    ++Alive;
  }
  ~Counted_Tick_Timer() override { --Alive; }
  Counted_Tick_Timer(const Counted_Tick_Timer&) = delete;
  Counted_Tick_Timer& operator=(const Counted_Tick_Timer&) = delete;

  int Count() const override { return m_timer->Count(); }

 private:
  std::unique_ptr<TickTimer> m_timer;
};

}  // namespace

Seam<Tick_Timer_Source>& Tick_Timer_Source_Seam() {
  // Function-local statics are built on first call, and none is built before the seam that is
  // given it.
  static No_Tick_Timers none;
  static Seam<Tick_Timer_Source> seam(none);
  return seam;
}

std::unique_ptr<TickTimer> Start_Tick_Timer() {
  if (Alive >= MAX_TICK_TIMERS) return nullptr;
  std::unique_ptr<TickTimer> timer = Tick_Timer_Source_Seam().Current().Start();
  if (!timer) return nullptr;
  return std::make_unique<Counted_Tick_Timer>(std::move(timer));
}

int Running_Tick_Timers() { return Alive; }

}  // namespace platform
