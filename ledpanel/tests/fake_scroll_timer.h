#pragma once

#include "ledpanel/scroll_timer.h"

namespace ledpanel_testing {

/// Records what the content asks of its timer.
class FakeScrollTimer : public ScrollTimer {
 public:
  void Start(int intervalMs) override {
    running = true;
    interval = intervalMs;
    ++starts;
  }
  void Stop() override { running = false; }

  bool running = false;
  int interval = 0;
  int starts = 0;
};

}  // namespace ledpanel_testing
