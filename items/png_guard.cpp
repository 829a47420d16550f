/*
 * Walks a PNG's chunk list by the lengths it declares, without decompressing anything. It accepts
 * only pictures whose screen-sized header comes first and whose chunks fit the bytes up to IEND.
 */
#include "items/png_guard.h"

#include <cstddef>
#include <cstdint>

#include "items/png_chunks.h"

namespace {

constexpr std::uint32_t HEADER_LENGTH = 13;
constexpr std::uint32_t LONGEST_CHUNK = 0x7FFFFFFF;  // the format's own bound

bool Is_Screen_Sized_Header(std::string_view bytes, std::size_t at) {
  const std::uint64_t width = Png_Number(bytes, at + 8);
  const std::uint64_t height = Png_Number(bytes, at + 12);
  // Widths and heights are 32-bit, so their 64-bit product cannot wrap: 7680 by 4320 passes, while
  // 7681 by 4320 does not.
  return width > 0 && height > 0 &&
         width * height <= static_cast<std::uint64_t>(MOST_PICTURE_PIXELS);
}

}  // namespace

bool Has_Png_Signature(std::string_view bytes) { return bytes.starts_with(PNG_SIGNATURE); }

bool Is_Guarded_Png(std::string_view bytes) {
  if (!Has_Png_Signature(bytes)) return false;
  std::size_t at = PNG_SIGNATURE.size();
  for (bool first = true; bytes.size() - at >= PNG_CHUNK_FRAME; first = false) {
    const std::uint32_t length = Png_Number(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    // Comparing with the bytes left instead of adding at and length keeps the sum from wrapping,
    // and keeps at within the bytes for the loop's subtraction.
    if (length > LONGEST_CHUNK || length > bytes.size() - at - PNG_CHUNK_FRAME) return false;
    if (first && (type != "IHDR" || length != HEADER_LENGTH || !Is_Screen_Sized_Header(bytes, at)))
      return false;
    if (type == "IEND") return true;
    at += PNG_CHUNK_FRAME + length;
  }
  return false;  // cut short before its end
}
