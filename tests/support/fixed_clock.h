#pragma once

#include "platform/clock.h"

namespace testing_support {

/// A clock that says what the test sets; installed for its lifetime.
class Fixed_Clock final : public platform::Clock {
 public:
  explicit Fixed_Clock(platform::Local_Time start = {2010, 1, 1, 0, 0, 0}) : now(start) {}

  platform::Local_Time Now() const override { return now; }

  platform::Local_Time now;

 private:
  platform::Scoped_Install<platform::Clock> m_installed{platform::Clock_Seam(), *this};
};

/// A local time with the month written 1 to 12.
inline platform::Local_Time At(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0) {
  return {year, month, day, hour, minute, second};
}

}  // namespace testing_support
