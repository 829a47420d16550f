#pragma once

#include "items/skin_updates.h"

/// The clock, the stopwatch ticks and the savers reach the item frames through this.
class Window_Skin_Updates : public Skin_Updates {
 public:
  void update_cdw_text(Countdown_type& countdown) override;
  void update_ups_text(Countup_type& countup) override;
  void Repaint_ups_Pictures(Countup_type& countup) override;
  void update_window(Countdown_type& countdown) override;
  void Hide_All_Skins(Countdown_type& countdown) override;

  void update_cdw_xy(Countdown_type& countdown) override;
  void update_ups_xy(Countup_type& countup) override;
  void update_spw_xy(Stopwatch_type& stopwatch) override;
  void update_sdw_xy(Stopwatch_down_type& timer) override;

  void Show_spw_Time(Stopwatch_type& stopwatch, const std::string& text) override;
  void Show_sdw_Time(Stopwatch_down_type& timer, const std::string& text) override;
  void Show_sdw_Digits(Stopwatch_down_type& timer, int hours, int mins, int seconds,
                       int tenths) override;
};

/// Installs the item frames for the rest of the run; called once at start-up.
void Install_Window_Skin_Updates();
