#pragma once

#include <wx/timer.h>

class Shaped;

/// The 250 ms clock; every tick runs the whole schedule.
class MyTimer : public wxTimer {
 public:
  Shaped* linkedto = nullptr;  // nothing uses it

  void Notify() override;
};
