/*
 * Describes each item file as a list of lines, each bound to one int or string member of its
 * kind's record. A Line_Field carries two member pointers, and Int or Text sets exactly one of
 * them. The array sizes also bound how many lines are read from each file. Record members missing
 * from a layout, such as the c-prefixed fields and hide, are not among the lines.
 */
#pragma once

#include <array>
#include <string>

#include "items/item_records.h"

/// One line of an item file: either an integer field or a text field of the record.
template <class Record>
struct Line_Field {
  // Set for an int line; in a line built by Int or Text, exactly one of the two pointers is
  // non-null.
  int Record::*number = nullptr;
  // Set for a text line; both pointers stay null only in an array slot that no initializer filled.
  std::string Record::*text = nullptr;
};

// A layout with more initializers than its declared size fails to compile, and one with fewer
// leaves its trailing lines with both pointers null.
template <class Record>
constexpr Line_Field<Record> Int(int Record::*field) {
  return {field, nullptr};
}
// The countdown layout below has 44 lines: the name, five window lines (x, y, h, layer, style),
// six target parts, comment, url, remind, snooze, three blocks of six repeat, remind and snooze
// parts, preformrepeat, seven weekday flags, week and action.
template <class Record>
constexpr Line_Field<Record> Text(std::string Record::*field) {
  return {nullptr, field};
}

// The line layouts, line 1 first; the loader reads and the savers write exactly these.

inline constexpr std::array<Line_Field<Countdown_type>, 44> Countdown_Layout{{
    Text(&Countdown_type::names),
    Int(&Countdown_type::window_x),
    Int(&Countdown_type::window_y),
    Int(&Countdown_type::window_h),
    Int(&Countdown_type::window_l),
    Int(&Countdown_type::window_type),
    Int(&Countdown_type::y),
    Int(&Countdown_type::m),
    Int(&Countdown_type::d),
    Int(&Countdown_type::h),
    Int(&Countdown_type::mins),
    Int(&Countdown_type::s),
    Text(&Countdown_type::comment),
    Text(&Countdown_type::url),
    Int(&Countdown_type::remind),
    Int(&Countdown_type::snooze),
    Int(&Countdown_type::repeat_y),
    Int(&Countdown_type::repeat_m),
    Int(&Countdown_type::repeat_d),
    Int(&Countdown_type::repeat_h),
    Int(&Countdown_type::repeat_mins),
    Int(&Countdown_type::repeat_s),
    Int(&Countdown_type::remind_y),
    Int(&Countdown_type::remind_m),
    Int(&Countdown_type::remind_d),
    Int(&Countdown_type::remind_h),
    Int(&Countdown_type::remind_mins),
    Int(&Countdown_type::remind_s),
    Int(&Countdown_type::snooze_y),
    Int(&Countdown_type::snooze_m),
    Int(&Countdown_type::snooze_d),
    Int(&Countdown_type::snooze_h),
    Int(&Countdown_type::snooze_mins),
    Int(&Countdown_type::snooze_s),
    Int(&Countdown_type::preformrepeat),
    Int(&Countdown_type::mon),
    Int(&Countdown_type::tue),
    Int(&Countdown_type::wed),
    Int(&Countdown_type::thu),
    Int(&Countdown_type::fri),
    Int(&Countdown_type::sat),
    Int(&Countdown_type::sun),
    Int(&Countdown_type::week),
    Int(&Countdown_type::action),
}};

inline constexpr std::array<Line_Field<Notification_type>, 39> Notification_Layout{{
    Text(&Notification_type::name),    Int(&Notification_type::y),
    Int(&Notification_type::m),        Int(&Notification_type::d),
    Int(&Notification_type::h),        Int(&Notification_type::mins),
    Int(&Notification_type::s),        Text(&Notification_type::comment),
    Text(&Notification_type::url),     Int(&Notification_type::remind),
    Int(&Notification_type::snooze),   Int(&Notification_type::repeat_y),
    Int(&Notification_type::repeat_m), Int(&Notification_type::repeat_d),
    Int(&Notification_type::repeat_h), Int(&Notification_type::repeat_mins),
    Int(&Notification_type::repeat_s), Int(&Notification_type::remind_y),
    Int(&Notification_type::remind_m), Int(&Notification_type::remind_d),
    Int(&Notification_type::remind_h), Int(&Notification_type::remind_mins),
    Int(&Notification_type::remind_s), Int(&Notification_type::snooze_y),
    Int(&Notification_type::snooze_m), Int(&Notification_type::snooze_d),
    Int(&Notification_type::snooze_h), Int(&Notification_type::snooze_mins),
    Int(&Notification_type::snooze_s), Int(&Notification_type::preformrepeat),
    Int(&Notification_type::mon),      Int(&Notification_type::tue),
    Int(&Notification_type::wed),      Int(&Notification_type::thu),
    Int(&Notification_type::fri),      Int(&Notification_type::sat),
    Int(&Notification_type::sun),      Int(&Notification_type::week),
    Int(&Notification_type::action),
}};

inline constexpr std::array<Line_Field<Countup_type>, 14> Countup_Layout{{
    Text(&Countup_type::name),
    Int(&Countup_type::window_x),
    Int(&Countup_type::window_y),
    Int(&Countup_type::window_h),
    Int(&Countup_type::window_l),
    Int(&Countup_type::window_type),
    Int(&Countup_type::miliseconds),
    Int(&Countup_type::y),
    Int(&Countup_type::m),
    Int(&Countup_type::d),
    Int(&Countup_type::h),
    Int(&Countup_type::mins),
    Int(&Countup_type::s),
    Text(&Countup_type::comment),
}};

// These are the count-up's lines with onoff inserted after miliseconds and url appended, so 14
// plus 2 gives 16.
inline constexpr std::array<Line_Field<Stopwatch_type>, 16> Stopwatch_Layout{{
    Text(&Stopwatch_type::name),
    Int(&Stopwatch_type::window_x),
    Int(&Stopwatch_type::window_y),
    Int(&Stopwatch_type::window_h),
    Int(&Stopwatch_type::window_l),
    Int(&Stopwatch_type::window_type),
    Int(&Stopwatch_type::miliseconds),
    Int(&Stopwatch_type::onoff),
    Int(&Stopwatch_type::y),
    Int(&Stopwatch_type::m),
    Int(&Stopwatch_type::d),
    Int(&Stopwatch_type::h),
    Int(&Stopwatch_type::mins),
    Int(&Stopwatch_type::s),
    Text(&Stopwatch_type::comment),
    Text(&Stopwatch_type::url),
}};

inline constexpr std::array<Line_Field<Stopwatch_down_type>, 17> Stopwatch_down_Layout{{
    Text(&Stopwatch_down_type::name),
    Int(&Stopwatch_down_type::window_x),
    Int(&Stopwatch_down_type::window_y),
    Int(&Stopwatch_down_type::window_h),
    Int(&Stopwatch_down_type::window_l),
    Int(&Stopwatch_down_type::window_type),
    Int(&Stopwatch_down_type::miliseconds_start),
    Int(&Stopwatch_down_type::onoff),
    Int(&Stopwatch_down_type::y),
    Int(&Stopwatch_down_type::m),
    Int(&Stopwatch_down_type::d),
    Int(&Stopwatch_down_type::h),
    Int(&Stopwatch_down_type::mins),
    Int(&Stopwatch_down_type::s),
    Text(&Stopwatch_down_type::comment),
    Text(&Stopwatch_down_type::url),
    Int(&Stopwatch_down_type::action),
}};

// The name, the five window lines and the comment: 1 plus 5 plus 1 lines.
inline constexpr std::array<Line_Field<StickyNote_type>, 7> StickyNote_Layout{{
    Text(&StickyNote_type::name),
    Int(&StickyNote_type::window_x),
    Int(&StickyNote_type::window_y),
    Int(&StickyNote_type::window_h),
    Int(&StickyNote_type::window_l),
    Int(&StickyNote_type::window_type),
    Text(&StickyNote_type::comment),
}};
