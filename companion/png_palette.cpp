#include "companion/png_palette.h"

#include <cstddef>
#include <cstdint>

#include "items/png_chunks.h"

namespace {

constexpr std::size_t HEADER_DATA = PNG_SIGNATURE.size() + 8;
constexpr std::size_t BIT_DEPTH_AT = HEADER_DATA + 8;
constexpr std::size_t COLOUR_TYPE_AT = HEADER_DATA + 9;
constexpr int PALETTE_COLOUR_TYPE = 3;
constexpr std::size_t LONGEST_PALETTE = 256;
constexpr std::size_t ENTRY_BYTES = 3;  // red, green, blue

// How many entries the pixels can index; 0 for a picture that is no palette picture.
std::size_t Indexable_Entries(std::string_view png) {
  if (png.size() <= COLOUR_TYPE_AT || png[COLOUR_TYPE_AT] != PALETTE_COLOUR_TYPE) return 0;
  const int bits = static_cast<unsigned char>(png[BIT_DEPTH_AT]);
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 ? std::size_t{1} << bits : 0;
}

}  // namespace

std::optional<std::string> With_Whole_Palette(std::string_view png) {
  const std::size_t indexable = Indexable_Entries(png);
  if (indexable == 0) return std::nullopt;
  std::string padded(PNG_SIGNATURE);
  bool changed = false;
  std::size_t palette_entries = 0;  // of the latest palette, as the file gives it
  for (std::size_t at = PNG_SIGNATURE.size(); png.size() - at >= PNG_CHUNK_FRAME;) {
    const std::uint32_t length = Png_Number(png, at);
    if (length > png.size() - at - PNG_CHUNK_FRAME) return std::nullopt;
    const std::string_view type = png.substr(at + 4, 4);
    const std::string_view chunk = png.substr(at, PNG_CHUNK_FRAME + length);
    at += chunk.size();
    if (type == "tRNS" && length > palette_entries) return std::nullopt;
    // An empty palette, or one of broken or too many entries, stays for the library
    // to refuse.
    if (type != "PLTE" || length % ENTRY_BYTES != 0 || length > LONGEST_PALETTE * ENTRY_BYTES) {
      padded += chunk;
      if (type == "IEND") break;
      continue;
    }
    palette_entries = length / ENTRY_BYTES;
    if (palette_entries == 0 || palette_entries >= indexable) {
      padded += chunk;
      continue;
    }
    const std::string_view entries = chunk.substr(8, length);
    padded += Png_Chunk(type, std::string(entries) +
                                  std::string((indexable - palette_entries) * ENTRY_BYTES, '\0'));
    changed = true;
  }
  if (!changed) return std::nullopt;
  return padded;
}
