#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The samples of a PCM WAV file, interleaved, as the file holds them.
struct Wave_Data {
  unsigned channels = 0;
  unsigned rate = 0;
  unsigned bits = 0;      ///< per sample: 8, 16, 24 or 32
  bool floating = false;  ///< 32-bit IEEE floats rather than integers
  std::vector<uint8_t> samples;

  unsigned Frame_Bytes() const { return channels * (bits / 8); }
};

/// Nothing when the file is missing, unreadable or not a PCM WAV file we can play.
std::optional<Wave_Data> Read_Wave_File(const std::string& path);

}  // namespace platform
