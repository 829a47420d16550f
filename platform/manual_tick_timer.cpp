/*
 * Hands out timers whose counts move only when Advance is called: each timer puts itself in its
 * source's running set when made and takes itself out when destroyed, so Advance reaches just the
 * live timers.
 */
#include "platform/manual_tick_timer.h"

namespace platform {

class Manual_Tick_Timers::Timer final : public TickTimer {
 public:
  explicit Timer(Manual_Tick_Timers& source) : m_source(&source) {
    m_source->m_running.insert(this);
  }
  ~Timer() override {
    // Null once orphaned, when the source and its set are gone.
    if (m_source) m_source->m_running.erase(this);
  }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Count() const override { return m_count; }
  void Add(int ticks) { m_count += ticks; }
  void Orphan() { m_source = nullptr; }

 private:
  Manual_Tick_Timers* m_source;
  int m_count = 0;
};

Manual_Tick_Timers::~Manual_Tick_Timers() {
  // A record may outlive the source in a test; its timer then just stops counting.
  for (Timer* timer : m_running) timer->Orphan();
}

std::unique_ptr<TickTimer> Manual_Tick_Timers::Start() { return std::make_unique<Timer>(*this); }

void Manual_Tick_Timers::Advance(int ticks) {
  for (Timer* timer : m_running) timer->Add(ticks);
}

}  // namespace platform
