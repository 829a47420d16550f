/*
 * Each timer from the one shared source notes the steady clock when made and, when read, floors
 * the time since into tenths of a second, the Period.
 */
#include "platform/monotonic_tick_timer.h"

#include <chrono>

namespace platform {
namespace {

using Period = std::chrono::duration<long long, std::ratio<1, 10>>;

class Monotonic_Tick_Timer final : public TickTimer {
 public:
  int Count() const override {
    return static_cast<int>(
        std::chrono::floor<Period>(std::chrono::steady_clock::now() - m_start).count());
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class Monotonic_Source final : public Tick_Timer_Source {
 public:
  std::unique_ptr<TickTimer> Start() override { return std::make_unique<Monotonic_Tick_Timer>(); }
};

}  // namespace

Tick_Timer_Source& Monotonic_Tick_Timers() {
  // Made on first use and shared by every caller.
  static Monotonic_Source source;
  return source;
}

}  // namespace platform
