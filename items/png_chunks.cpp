/*
 * Builds one PNG chunk: the data length as four big-endian bytes, the type, the data, and a zlib
 * CRC-32 over type and data.
 */
#include "items/png_chunks.h"

#include <zlib.h>

namespace {

void Put_Number(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

std::string Png_Chunk(std::string_view type, std::string_view data) {
  std::string chunk;
  Put_Number(chunk, static_cast<std::uint32_t>(data.size()));
  chunk += type;
  chunk += data;
  // Offset 4 skips the length, which the check sum leaves out.
  const auto* checked = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  Put_Number(chunk, static_cast<std::uint32_t>(
                        crc32(0, checked, static_cast<uInt>(type.size() + data.size()))));
  return chunk;
}
