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

template <class Record>
Time_Parts Repeat_Span_Of(const Record& item) {
  return {item.repeat_y, item.repeat_m,    item.repeat_d,
          item.repeat_h, item.repeat_mins, item.repeat_s};
}

template <class Record>
void Set_Target(Record& item, const Time_Parts& t) {
  item.y = t.y;
  item.m = t.m;
  item.d = t.d;
  item.h = t.h;
  item.mins = t.mins;
  item.s = t.s;
}
