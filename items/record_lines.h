#pragma once

#include <cstdio>

#include "items/item_layouts.h"
#include "items/line_file.h"

/// Fills a record from a file's lines, one line per field of the layout.
template <class Record, size_t Lines>
void Read_Fields(Line_Stream& stream, Record& record,
                 const std::array<Line_Field<Record>, Lines>& layout) {
  for (const Line_Field<Record>& line : layout) {
    if (line.number)
      record.*line.number = Read_Int(stream);
    else
      record.*line.text = Read_Line(stream);
  }
}

/// Writes a record's fields, one line each; true when every line was written.
template <class Record, size_t Lines>
bool Write_Fields(std::FILE* stream, const Record& record,
                  const std::array<Line_Field<Record>, Lines>& layout) {
  bool written = true;
  for (const Line_Field<Record>& line : layout)
    written &= line.number ? Write_Int(stream, record.*line.number)
                           : Write_Line(stream, record.*line.text);
  return written;
}
