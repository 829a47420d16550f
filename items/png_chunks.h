#pragma once

// The framing of a PNG file: the signature, then chunks of a 4-byte length, a 4-byte
// type, the data and a 4-byte check sum, numbers big-endian.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
inline constexpr std::size_t PNG_CHUNK_FRAME = 12;  // length, type and check sum around the data

/// The big-endian number of the four bytes at `at`, which must lie within the bytes.
inline std::uint32_t Png_Number(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// One chunk: the data's length, the type, the data and the check sum.
std::string Png_Chunk(std::string_view type, std::string_view data);
