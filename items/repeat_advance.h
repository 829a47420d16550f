#pragma once

#include "items/calendar.h"
#include "items/item_records.h"
#include "platform/clock.h"

/// The target moved forward by a repeat span once: years and months first (a day
/// past the end of the month becomes its last day), then days, then the time with
/// its carries. The target is first carried into a real date and time, and the
/// result always is one.
Time_Parts Advance_By(const Time_Parts& target, const Time_Parts& span);

/// The first target that the span reaches one step at a time which lies after now,
/// taking at least one step. False, target untouched, when the span does not move
/// the target forward.
bool Repeat_Past(Time_Parts& target, const Time_Parts& span, const platform::Local_Time& now);

void Advance_cdw_Repeat(Countdown_type& countdown);
void Advance_nof_Repeat(Notification_type& notification);
