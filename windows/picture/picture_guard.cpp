#include "windows/picture/picture_guard.h"

#include <cstddef>
#include <cstdint>

#include "platform/readable_file.h"

namespace {

constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t CHUNK_FRAME = 12;  // length, type and check sum around the data
constexpr std::uint32_t HEADER_LENGTH = 13;
constexpr std::uint32_t LONGEST_CHUNK = 0x7FFFFFFF;  // the format's own bound

std::uint32_t Big_Endian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool Is_Screen_Sized_Header(std::string_view bytes, std::size_t at) {
  const std::uint64_t width = Big_Endian(bytes, at + 8);
  const std::uint64_t height = Big_Endian(bytes, at + 12);
  return width > 0 && height > 0 &&
         width * height <= static_cast<std::uint64_t>(MOST_PICTURE_PIXELS);
}

}  // namespace

bool Is_Guarded_Png(std::string_view bytes) {
  if (!bytes.starts_with(PNG_SIGNATURE)) return false;
  std::size_t at = PNG_SIGNATURE.size();
  for (bool first = true; bytes.size() - at >= CHUNK_FRAME; first = false) {
    const std::uint32_t length = Big_Endian(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > LONGEST_CHUNK || length > bytes.size() - at - CHUNK_FRAME) return false;
    if (first && (type != "IHDR" || length != HEADER_LENGTH || !Is_Screen_Sized_Header(bytes, at)))
      return false;
    if (type == "IEND") return true;
    at += CHUNK_FRAME + length;
  }
  return false;  // cut short before its end
}

std::optional<std::string> Read_Guarded_Png(const std::string& path) {
  std::string bytes;
  if (!platform::Read_Readable_File(path, bytes) || !Is_Guarded_Png(bytes)) return std::nullopt;
  return bytes;
}
