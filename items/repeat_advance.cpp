#include "items/repeat_advance.h"

#include <wx/datetime.h>

#include <algorithm>

#include "items/time_fields.h"

namespace {

// The calendar repeats every 400 years: 4800 months, 146097 days.
constexpr long long Cycle_Years = 400;
constexpr long long Cycle_Months = 4800;
constexpr long long Cycle_Days = 146097;
constexpr long long Day_Piece = 30000;

// A span with months or years moves each target by a different amount, so it is
// taken one step at a time; a span that needs more steps than this, after any jump
// over whole cycles, is treated as one that does not move the target forward.
constexpr int Month_Span_Step_Limit = 20000;

bool Same_But_For_Cycles(const Time_Parts& a, const Time_Parts& b) {
  return Floor_Mod(a.y, Cycle_Years) == Floor_Mod(b.y, Cycle_Years) &&
         Time_Parts{0, a.m, a.d, a.h, a.mins, a.s} == Time_Parts{0, b.m, b.d, b.h, b.mins, b.s};
}

wxDateTime::wxDateTime_t Small(int value) { return static_cast<wxDateTime::wxDateTime_t>(value); }

}  // namespace

Time_Parts Advance_By(const Time_Parts& given, const Time_Parts& span) {
  const Time_Parts t = Normalised(given);
  // Whole cycles stay outside the toolkit's arithmetic, which then only sees years
  // it represents and non-negative span parts.
  const long long target_cycles = Floor_Div(t.y - 2000LL, Cycle_Years);
  const long long cycles = target_cycles + Floor_Div(span.y, Cycle_Years) +
                           Floor_Div(span.m, Cycle_Months) + Floor_Div(span.d, Cycle_Days);
  // Noon: no change of daylight saving time can move the date.
  wxDateTime date(Small(t.d), static_cast<wxDateTime::Month>(t.m),
                  static_cast<int>(t.y - target_cycles * Cycle_Years), 12, 0, 0);
  date.Add(wxDateSpan(static_cast<int>(Floor_Mod(span.y, Cycle_Years)),
                      static_cast<int>(Floor_Mod(span.m, Cycle_Months)), 0, 0));
  // The toolkit keeps the day of the month in 16 bits while it adds days, so they go
  // in a few pieces; adding days is additive, so the pieces give the same date.
  for (long long days = Floor_Mod(span.d, Cycle_Days); days > 0; days -= Day_Piece)
    date.Add(wxDateSpan::Days(static_cast<int>(std::min(days, Day_Piece))));

  long long seconds = static_cast<long long>(t.s) + span.s;
  long long minutes = static_cast<long long>(t.mins) + span.mins;
  long long hours = static_cast<long long>(t.h) + span.h;
  if (seconds > 59) {
    ++minutes;
    seconds -= 60;
  }
  if (minutes > 59) {
    ++hours;
    minutes -= 60;
  }
  if (hours > 23) {
    date.Add(wxDateSpan::Day());
    hours -= 24;
  }

  return Normalised(date.GetYear() + cycles * Cycle_Years, date.GetMonth(), date.GetDay(), hours,
                    minutes, seconds);
}

bool Repeat_Past(Time_Parts& target, const Time_Parts& span, const platform::Local_Time& now) {
  const long long present = Calendar_Seconds(Point_Of(now));
  Time_Parts t = Normalised(target);
  const long long from = Calendar_Seconds(t);

  if (span.y == 0 && span.m == 0) {
    // Days and time only: every step adds the same seconds, so the count of steps is known.
    const long long step = span.d * 86400LL + span.h * 3600LL + span.mins * 60LL + span.s;
    if (step <= 0) return false;
    const long long steps = present >= from ? (present - from) / step + 1 : 1;
    target = From_Calendar_Seconds(from + steps * step);
    return true;
  }

  // Advancing commutes with a shift by whole cycles, so once a step lands on a target
  // already seen but for whole cycles, the steps between repeat and can be jumped over
  // many times at once (the repeat is found the way Brent finds one).
  long long at = Calendar_Seconds(t);
  Time_Parts seen = t;
  long long power = 1, since_seen = 0;
  bool jumped = false;
  for (int step = 0; step < Month_Span_Step_Limit; ++step) {
    const Time_Parts next = Advance_By(t, span);
    const long long next_at = Calendar_Seconds(next);
    if (next_at <= at) return false;
    t = next;
    at = next_at;
    if (at > present) {
      target = t;
      return true;
    }
    if (jumped) continue;
    if (Same_But_For_Cycles(t, seen)) {
      const long long years = static_cast<long long>(t.y) - seen.y;
      const long long repeats = (present - at) / (years / Cycle_Years * Cycle_Days * 86400);
      t.y = static_cast<int>(t.y + repeats * years);
      at = Calendar_Seconds(t);
      jumped = true;
    } else if (++since_seen == power) {
      seen = t;
      power *= 2;
      since_seen = 0;
    }
  }
  return false;
}

namespace {

template <class Record>
void Advance_Repeat(Record& item) {
  Write_Time(item, Target_Fields<Record>,
             Advance_By(Read_Time(item, Target_Fields<Record>),
                        Read_Time(item, Repeat_Span_Fields<Record>)));
}

}  // namespace

void Advance_cdw_Repeat(Countdown_type& countdown) { Advance_Repeat(countdown); }
void Advance_nof_Repeat(Notification_type& notification) { Advance_Repeat(notification); }
