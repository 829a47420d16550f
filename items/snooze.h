#pragma once

#include "items/item_records.h"

/// Snooze start := now (month 0-based), read from the clock once.
void Start_cdw_Snooze(Countdown_type& countdown);
/// Snooze target := start + snooze span, carried into a real date and time
/// however far each part lies outside its range.
void Set_cdw_Snooze_Target(Countdown_type& countdown);
/// Time left until the snooze target; all six 0 once it is reached.
void Calc_cdw_Snooze_Remaining(Countdown_type& countdown);

void Start_nof_Snooze(Notification_type& notification);
void Set_nof_Snooze_Target(Notification_type& notification);
void Calc_nof_Snooze_Remaining(Notification_type& notification);
