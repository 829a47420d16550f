/*
 * Reads item files as whole byte strings and hands them out line by line, writes lines ended by CR
 * LF, and turns line text into integers. Line_Stream keeps the bytes and a read position that
 * Read_Line moves past each line's end, so lines come back in file order.
 */
#include "items/line_file.h"

#include <cstdint>

#include "platform/readable_file.h"

bool Line_Stream::Open(const std::string& path) {
  // The position is reset first, so a reopened stream reads from its start.
  m_position = 0;
  return platform::Read_Readable_File(path, m_bytes);
}

std::string Read_Line(Line_Stream& stream) {
  const std::string& bytes = stream.Bytes();
  size_t& position = stream.Position();
  std::string line;
  while (position < bytes.size()) {
    const char c = bytes[position++];
    // The ending byte is consumed too: "ab\r\ncd" gives "ab", then "cd".
    if (c == '\n' || c == '\0') break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

bool Write_Line(std::FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return false;
  return std::fwrite("\r\n", 1, 2, stream) == 2;
}

bool Write_Int(std::FILE* stream, int value) { return Write_Line(stream, std::to_string(value)); }

namespace {

int Digit_Value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 lies above every base, so any other character ends the digit run.
  return 99;
}

bool Is_Blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int Parse_Int(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && Is_Blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  // Unsigned arithmetic wraps by definition, so long digit runs stay defined.
  std::uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = Digit_Value(text[i]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    value = value * base + static_cast<std::uint32_t>(digit);
  }
  // Negation wraps like the digits do: "-%101" reads 5 and gives -5, and "$1F" gives 31.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}
