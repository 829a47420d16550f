#pragma once

// PNG files made byte by byte, whole or with the faults a test needs.

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

/// The eight bytes every PNG starts with.
inline constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};

/// One chunk: the data's length, the type, the data and the check sum.
std::string Png_Chunk(std::string_view type, std::string_view data);

/// The header chunk of a grey picture (no alpha) of `bits` bits a pixel.
std::string Grey_Header_Chunk(std::uint32_t width, std::uint32_t height, int bits);

/// A complete grey PNG whose pixels are all black: a picture of any size in a small file.
std::string Black_Grey_Png(std::uint32_t width, std::uint32_t height, int bits = 8);

}  // namespace testing_support
