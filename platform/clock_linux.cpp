#include <time.h>

#include "platform/clock.h"

namespace platform {
namespace {

// The real-time clock and the C library's local time, so that a process started
// under faketime sees the faked date.
class System_Clock final : public Clock {
 public:
  Local_Time Now() const override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    localtime_r(&now.tv_sec, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
  }
};

}  // namespace

Seam<Clock>& Clock_Seam() {
  static System_Clock system;
  static Seam<Clock> seam(system);
  return seam;
}

}  // namespace platform
