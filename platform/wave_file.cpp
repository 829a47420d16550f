/*
 * Parses a RIFF WAVE file read fully into memory. It walks the chunks, takes the format from the
 * fmt chunk and the sample bytes from the first data chunk that follows it. A bad header, an
 * unsupported format or a missing chunk yields std::nullopt.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Builds the value from the last byte down: bytes 0x10, 0x27 give 0x2710, that is 10000.
uint32_t Little_Endian(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

constexpr uint16_t Format_Pcm = 1;
constexpr uint16_t Format_Float = 3;
constexpr uint16_t Format_Extensible = 0xFFFE;

}  // namespace

std::optional<Wave_Data> Read_Wave_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;

  Wave_Data wave;
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= file.size()) {
    const uint8_t* chunk = file.data() + at;
    const size_t size = Little_Endian(chunk + 4, 4);
    // A declared size may run past the file's end; available clamps it to the bytes actually
    // there.
    const size_t available = std::min(size, file.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      uint16_t format = static_cast<uint16_t>(Little_Endian(chunk + 8, 2));
      // For the extensible form, the format code is taken from the first two bytes of the
      // subformat, 24 bytes into the chunk's data, so a float subformat counts as float.
      if (format == Format_Extensible && available >= 26)
        format = static_cast<uint16_t>(Little_Endian(chunk + 8 + 24, 2));
      wave.channels = Little_Endian(chunk + 10, 2);
      wave.rate = Little_Endian(chunk + 12, 4);
      wave.bits = Little_Endian(chunk + 22, 2);
      wave.floating = format == Format_Float;
      const bool integer_bits = format == Format_Pcm && (wave.bits == 8 || wave.bits == 16 ||
                                                         wave.bits == 24 || wave.bits == 32);
      const bool float_bits = wave.floating && wave.bits == 32;
      if (!(integer_bits || float_bits) || wave.channels == 0 || wave.rate == 0)
        return std::nullopt;
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && have_format) {
      // Drops a trailing partial frame: with 10 bytes available and 4-byte frames, 8 are kept.
      const size_t whole = available - available % wave.Frame_Bytes();
      wave.samples.assign(chunk + 8, chunk + 8 + whole);
      return wave;
    }
    // Advances by the declared size plus one pad byte after an odd size; a size that runs past the
    // end stops the loop.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace platform
