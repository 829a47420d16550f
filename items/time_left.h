#pragma once

#include "items/calendar.h"
#include "items/item_records.h"
#include "items/time_fields.h"
#include "platform/clock.h"

/// Time left from now until a target, made part by part with borrows; all six 0
/// once the target is reached or passed. The target's parts are taken as plain
/// integers, so a target that is no calendar date still counts down.
Time_Parts Time_Left(const Time_Parts& target, const platform::Local_Time& now);
/// Time elapsed since a start as whole months (the start's day held to the last day of a
/// shorter month), then days and the time of day; a start in the future gives a negative
/// years part.
Time_Parts Time_Elapsed(const Time_Parts& start, const platform::Local_Time& now);

inline bool Is_Zero(const Time_Parts& t) { return t == Time_Parts{}; }

// Each reads the clock once.
void Calc_cdw_Remaining(Countdown_type& countdown);
void Calc_nof_Remaining(Notification_type& notification);
void Calc_ups_Elapsed(Countup_type& countup);
