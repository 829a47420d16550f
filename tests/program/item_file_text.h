#pragma once

#include <cstdio>
#include <cstdlib>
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

}  // namespace program_test
