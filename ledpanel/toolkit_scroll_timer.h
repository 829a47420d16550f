#pragma once

#include <wx/timer.h>

#include "ledpanel/scroll_timer.h"

/// Drives a toolkit timer. It starts only once the timer has an owner, since an
/// ownerless toolkit timer has nowhere to send its events.
class ToolkitScrollTimer final : public ScrollTimer {
 public:
  explicit ToolkitScrollTimer(wxTimer& timer) : m_timer(timer) {}
  void Start(int intervalMs) override {
    if (m_timer.GetOwner()) m_timer.Start(intervalMs, wxTIMER_CONTINUOUS);
  }
  void Stop() override { m_timer.Stop(); }

 private:
  wxTimer& m_timer;
};
