// Read_Line and Parse_Int over any bytes: every line comes out, nothing is read twice.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "items/line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Line_Stream stream(bytes);
  size_t characters = 0;
  while (stream.Position() < bytes.size()) {
    const size_t before = stream.Position();
    const std::string line = Read_Line(stream);
    if (stream.Position() <= before) std::abort();  // a read always moves on
    characters += line.size();
    (void)Parse_Int(line);
  }
  if (characters > bytes.size() || !Read_Line(stream).empty()) std::abort();
  (void)Parse_Int(bytes);
  return 0;
}
