/*
 * Each Start creates a nonblocking timerfd on the monotonic clock, arms it to expire every 100 ms,
 * and registers it with the toolkit's event loop. When the loop sees the descriptor readable, the
 * handler reads the expiry count and adds it to a running total that Count reports. Start returns
 * null when the descriptor cannot be made, armed or watched.
 */
#include <sys/timerfd.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <cstdint>
#include <ctime>

#include "platform/event_loop_tick_timer.h"

namespace platform {
namespace {

// 100 ms, used as both the first expiry and the interval; it goes in tv_nsec, so it must stay
// below one second.
constexpr long PERIOD_NS = 100'000'000;

class Timerfd_Tick_Timer final : public TickTimer, private wxEventLoopSourceHandler {
 public:
  explicit Timerfd_Tick_Timer(int fd) : m_fd(fd) {
    m_source = wxEventLoopBase::AddSourceForFD(m_fd, this, wxEVENT_SOURCE_INPUT);
  }
  ~Timerfd_Tick_Timer() override {
    delete m_source;  // stops the loop watching the descriptor before it is closed
    close(m_fd);
  }
  Timerfd_Tick_Timer(const Timerfd_Tick_Timer&) = delete;
  Timerfd_Tick_Timer& operator=(const Timerfd_Tick_Timer&) = delete;

  bool Watched() const { return m_source != nullptr; }
  int Count() const override { return m_count; }

 private:
  void OnReadWaiting() override {
    // One read gives every expiry since the last one, however long the loop was busy.
    std::uint64_t expiries = 0;
    // With the descriptor nonblocking, a read that finds no expiry fails instead of stalling the
    // GUI thread, and the count is left unchanged.
    if (read(m_fd, &expiries, sizeof expiries) == sizeof expiries)
      m_count += static_cast<int>(expiries);
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

  int m_fd;
  wxEventLoopSource* m_source = nullptr;
  int m_count = 0;
};

class Timerfd_Source final : public Tick_Timer_Source {
 public:
  std::unique_ptr<TickTimer> Start() override {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return nullptr;
    itimerspec period{};
    period.it_interval.tv_nsec = PERIOD_NS;
    period.it_value.tv_nsec = PERIOD_NS;
    if (timerfd_settime(fd, 0, &period, nullptr) != 0) {
      close(fd);
      return nullptr;
    }
    auto timer = std::make_unique<Timerfd_Tick_Timer>(fd);
    // Returning null here destroys the timer, whose destructor closes the descriptor.
    if (!timer->Watched()) return nullptr;
    return timer;
  }
};

}  // namespace

Tick_Timer_Source& Event_Loop_Tick_Timers() {
  static Timerfd_Source source;
  return source;
}

}  // namespace platform
