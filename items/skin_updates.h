#pragma once

#include <string>

#include "items/item_records.h"
#include "platform/seam.h"

/// What the clock, the stopwatch ticks and the savers need of an item's frames.
/// The item windows install the real one at start-up; until then (and in tests
/// that install none) items have no frames and every call does nothing.
/// Callers pass only items whose the_window is set.
class Skin_Updates {
 public:
  virtual ~Skin_Updates() = default;

  virtual void update_cdw_text(Countdown_type&) {}
  virtual void update_ups_text(Countup_type&) {}
  /// Both picture frames of a count-up repainted, background erased.
  virtual void Repaint_ups_Pictures(Countup_type&) {}
  virtual void update_window(Countdown_type&) {}
  /// HideAll on each skin the holder has: plain text, LED, picture.
  virtual void Hide_All_Skins(Countdown_type&) {}

  virtual void update_cdw_xy(Countdown_type&) {}
  virtual void update_ups_xy(Countup_type&) {}
  virtual void update_spw_xy(Stopwatch_type&) {}
  virtual void update_sdw_xy(Stopwatch_down_type&) {}

  /// A stopwatch's time: both plain labels, both LED panels, picture frames repainted.
  virtual void Show_spw_Time(Stopwatch_type&, const std::string& /*text*/) {}
  /// A timer's time on its plain labels and LED panels.
  virtual void Show_sdw_Time(Stopwatch_down_type&, const std::string& /*text*/) {}
  /// A timer's time parts into both picture frames, which are then repainted.
  virtual void Show_sdw_Digits(Stopwatch_down_type&, int /*hours*/, int /*mins*/, int /*seconds*/,
                               int /*tenths*/) {}
};

/// The frames in use; the default is frameless.
platform::Seam<Skin_Updates>& Skin_Updates_Seam();
inline Skin_Updates& Installed_Skin_Updates() { return Skin_Updates_Seam().Current(); }
