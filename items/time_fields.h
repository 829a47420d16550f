#pragma once

#include <array>
#include <cstddef>

#include "items/calendar.h"

/// Six int fields of a record that hold one time point or span, in the order of Time_Parts.
template <class Record>
using Time_Fields = std::array<int Record::*, 6>;

inline constexpr Time_Fields<Time_Parts> Time_Parts_Fields{&Time_Parts::y,    &Time_Parts::m,
                                                           &Time_Parts::d,    &Time_Parts::h,
                                                           &Time_Parts::mins, &Time_Parts::s};

template <class Record>
Time_Parts Read_Time(const Record& item, const Time_Fields<Record>& fields) {
  Time_Parts parts;
  for (size_t i = 0; i < fields.size(); ++i) parts.*Time_Parts_Fields[i] = item.*fields[i];
  return parts;
}

template <class Record>
void Write_Time(Record& item, const Time_Fields<Record>& fields, const Time_Parts& parts) {
  for (size_t i = 0; i < fields.size(); ++i) item.*fields[i] = parts.*Time_Parts_Fields[i];
}

// The groups; each record has those of its kind, under the same field names.

/// The target of a countdown or notification, the start of a count-up (month 0-based).
template <class Record>
inline constexpr Time_Fields<Record> Target_Fields{&Record::y, &Record::m,    &Record::d,
                                                   &Record::h, &Record::mins, &Record::s};
/// Time left until the target, or elapsed since a count-up's start.
template <class Record>
inline constexpr Time_Fields<Record> Time_Left_Fields{&Record::cy, &Record::cm,    &Record::cd,
                                                      &Record::ch, &Record::cMins, &Record::cs};
template <class Record>
inline constexpr Time_Fields<Record> Repeat_Span_Fields{&Record::repeat_y,    &Record::repeat_m,
                                                        &Record::repeat_d,    &Record::repeat_h,
                                                        &Record::repeat_mins, &Record::repeat_s};
/// How long before the target the reminder shows.
template <class Record>
inline constexpr Time_Fields<Record> Remind_Lead_Fields{&Record::remind_y,    &Record::remind_m,
                                                        &Record::remind_d,    &Record::remind_h,
                                                        &Record::remind_mins, &Record::remind_s};
template <class Record>
inline constexpr Time_Fields<Record> Snooze_Span_Fields{&Record::snooze_y,    &Record::snooze_m,
                                                        &Record::snooze_d,    &Record::snooze_h,
                                                        &Record::snooze_mins, &Record::snooze_s};
template <class Record>
inline constexpr Time_Fields<Record> Snooze_Start_Fields{
    &Record::snooze_temp_y, &Record::snooze_temp_m,    &Record::snooze_temp_d,
    &Record::snooze_temp_h, &Record::snooze_temp_mins, &Record::snooze_temp_s};
template <class Record>
inline constexpr Time_Fields<Record> Snooze_Target_Fields{
    &Record::c_snooze_y, &Record::c_snooze_m,    &Record::c_snooze_d,
    &Record::c_snooze_h, &Record::c_snooze_Mins, &Record::c_snooze_s};
template <class Record>
inline constexpr Time_Fields<Record> Snooze_Left_Fields{
    &Record::c_snooze_y2, &Record::c_snooze_m2,    &Record::c_snooze_d2,
    &Record::c_snooze_h2, &Record::c_snooze_Mins2, &Record::c_snooze_s2};
