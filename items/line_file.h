#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// The bytes of one item or style file, read line by line. Each byte is one
/// character, so texts of 8-bit characters come back unchanged.
class Line_Stream {
 public:
  Line_Stream() = default;
  explicit Line_Stream(std::string bytes) : m_bytes(std::move(bytes)) {}

  /// Reads the whole file; false (and an empty stream) when it cannot be read.
  bool Open(const std::string& path);

  const std::string& Bytes() const { return m_bytes; }
  size_t& Position() { return m_position; }

 private:
  std::string m_bytes;
  size_t m_position = 0;
};

/// Up to LF, NUL or the end; CR bytes are dropped; past the end gives "".
std::string Read_Line(Line_Stream& stream);

/// The text's bytes then CR LF; true only when all of it was written.
bool Write_Line(std::FILE* stream, std::string_view text);

/// Leading white space, an optional sign, then decimal digits, or hexadecimal after
/// '$', or binary after '%'; stops at the first other character; no digits gives 0.
/// Digits beyond 32 bits wrap around modulo 2^32, as 32-bit arithmetic would.
int Parse_Int(std::string_view text);

/// Reads the next line as an integer.
inline int Read_Int(Line_Stream& stream) { return Parse_Int(Read_Line(stream)); }

/// Writes an integer line in plain decimal.
bool Write_Int(std::FILE* stream, int value);
