#include "tests/support/png_bytes.h"

#include <zlib.h>

#include <stdexcept>

namespace testing_support {

namespace {

void Put_Big_Endian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string Compressed(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib could not compress the test picture");
  packed.resize(size);
  return packed;
}

}  // namespace

std::string Png_Chunk(std::string_view type, std::string_view data) {
  std::string chunk;
  Put_Big_Endian(chunk, static_cast<std::uint32_t>(data.size()));
  chunk += type;
  chunk += data;
  const auto* checked = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  Put_Big_Endian(chunk, static_cast<std::uint32_t>(
                            crc32(0, checked, static_cast<uInt>(type.size() + data.size()))));
  return chunk;
}

std::string Grey_Header_Chunk(std::uint32_t width, std::uint32_t height, int bits) {
  std::string data;
  Put_Big_Endian(data, width);
  Put_Big_Endian(data, height);
  data += {static_cast<char>(bits), 0, 0, 0, 0};  // grey, deflate, filters, not interlaced
  return Png_Chunk("IHDR", data);
}

std::string Black_Grey_Png(std::uint32_t width, std::uint32_t height, int bits) {
  const std::size_t row =
      1 + (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 7) / 8;
  const std::string raw(row * height, '\0');  // each row: filter 0, then black pixels
  return std::string(PNG_SIGNATURE) + Grey_Header_Chunk(width, height, bits) +
         Png_Chunk("IDAT", Compressed(raw)) + Png_Chunk("IEND", "");
}

}  // namespace testing_support
