#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "items/record_lines.h"

namespace program_test {

/// The bytes of an item file for a record, as the savers would write it.
template <class Record, size_t Lines>
std::string Item_File(const Record& record, const std::array<Line_Field<Record>, Lines>& layout) {
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* file = open_memstream(&bytes, &size);
  Write_Fields(file, record, layout);
  std::fclose(file);
  std::string text(bytes, size);
  std::free(bytes);
  return text;
}

/// The record an item file holds, read as the loader reads it.
template <class Record, size_t Lines>
Record Read_Item_File(const std::string& bytes,
                      const std::array<Line_Field<Record>, Lines>& layout) {
  Line_Stream stream(bytes);
  Record record;
  Read_Fields(stream, record, layout);
  return record;
}

/// Sets an item's date and time parts (a target, or a count-up's start) to a moment.
template <class Record>
void Target_At(Record& record, std::time_t at) {
  std::tm parts{};
  localtime_r(&at, &parts);
  record.y = parts.tm_year + 1900, record.m = parts.tm_mon, record.d = parts.tm_mday;
  record.h = parts.tm_hour, record.mins = parts.tm_min, record.s = parts.tm_sec;
}

/// The same, to a moment seen from now (past when negative).
template <class Record>
void Target_In(Record& record, std::time_t seconds_from_now) {
  Target_At(record, std::time(nullptr) + seconds_from_now);
}

/// The moment an item's date and time parts name, in local time.
template <class Record>
std::time_t Target_Time(const Record& record) {
  std::tm parts{};
  parts.tm_year = record.y - 1900, parts.tm_mon = record.m, parts.tm_mday = record.d;
  parts.tm_hour = record.h, parts.tm_min = record.mins, parts.tm_sec = record.s;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

/// Sets a countdown's or notification's target three hours from now, so no alert comes meanwhile.
template <class Record>
void Three_Hours_Ahead(Record& record) {
  Target_In(record, 3 * 3600);
}

/// A countdown three hours ahead in a style (1 plain, 2 LED, 3 picture) at a place.
inline Countdown_type Countdown_In_Three_Hours(const std::string& name, int style, int x, int y,
                                               int layer = 0) {
  Countdown_type countdown;
  countdown.names = name;
  countdown.window_x = x, countdown.window_y = y, countdown.window_l = layer;
  countdown.window_h = 255, countdown.window_type = style;
  Three_Hours_Ahead(countdown);
  return countdown;
}

/// A count-up, stopwatch or timer in a style at a place (and layer).
template <class Record>
Record Framed(const std::string& name, int style, int x, int y, int layer = 0) {
  Record record;
  record.name = name;
  record.window_x = x, record.window_y = y, record.window_l = layer;
  record.window_h = 255, record.window_type = style;
  return record;
}

}  // namespace program_test
