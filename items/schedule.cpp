#include "items/schedule.h"

#include "items/alert_state_machine.h"
#include "items/item_tables.h"
#include "items/skin_updates.h"
#include "items/stopwatch_timing.h"
#include "items/time_left.h"

namespace {

template <class Record>
Record& At(Item_Table<Record>& table, int index) {
  return *table[static_cast<size_t>(index)];
}

}  // namespace

void Run_Clock_Tick() {
  for (int i = 0; i < Countdown_Count; ++i)
    if (At(Countdowns, i).hide != 1) Calc_cdw_Remaining(At(Countdowns, i));
  for (int i = 0; i < Countup_Count; ++i)
    if (At(Countups, i).hide != 1) Calc_ups_Elapsed(At(Countups, i));
  for (int i = 0; i < Notification_Count; ++i) Calc_nof_Remaining(At(Notifications, i));
  for (int i = 0; i < Stopwatch_Count; ++i) Tick_spw(At(Stopwatches, i));
  for (int i = 0; i < Stopwatch_down_Count; ++i) Tick_sdw(At(Stopwatches_down, i));

  // The frames are handed their texts newest first: the window system keeps its
  // pending repaints in stacking order, and frames shown later stand higher, so each
  // repaint asked for this way goes to the front of that list instead of its end.
  Skin_Updates& frames = Installed_Skin_Updates();
  for (int i = Countdown_Count - 1; i >= 0; --i) {
    Countdown_type& countdown = At(Countdowns, i);
    if (countdown.hide != 1 && countdown.the_window) frames.update_cdw_text(countdown);
  }
  for (int i = Countup_Count - 1; i >= 0; --i) {
    Countup_type& countup = At(Countups, i);
    if (countup.hide != 1 && countup.the_window) {
      frames.update_ups_text(countup);
      frames.Repaint_ups_Pictures(countup);
    }
  }

  for (int i = 0; i < Countdown_Count; ++i) Step_cdw_Alerts(i);
  for (int i = 0; i < Notification_Count; ++i) Step_nof_Alerts(i);

  for (int i = Countdown_Count - 1; i >= 0; --i) {
    Countdown_type& countdown = At(Countdowns, i);
    if (countdown.the_window) frames.update_window(countdown);
  }
}
