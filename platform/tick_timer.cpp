#include "platform/tick_timer.h"

namespace platform {
namespace {

Tick_Timer_Source* Installed = nullptr;
int Alive = 0;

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

std::unique_ptr<TickTimer> Start_Tick_Timer() {
  if (!Installed || Alive >= MAX_TICK_TIMERS) return nullptr;
  std::unique_ptr<TickTimer> timer = Installed->Start();
  if (!timer) return nullptr;
  return std::make_unique<Counted_Tick_Timer>(std::move(timer));
}

int Running_Tick_Timers() { return Alive; }

void Set_Tick_Timer_Source(Tick_Timer_Source* source) { Installed = source; }

}  // namespace platform
