#pragma once

#include "platform/seam.h"

namespace platform {

/// The present local date and time, to the second; month 1 to 12.
struct Local_Time {
  int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// Where the present time comes from; tests install a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Local_Time Now() const = 0;
};

/// The clock in use; the default is the system's local time.
Seam<Clock>& Clock_Seam();

/// One reading of the installed clock.
inline Local_Time Read_Local_Time() { return Clock_Seam().Current().Now(); }

}  // namespace platform
