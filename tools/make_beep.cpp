// Writes Beep.wav: a short two-tone beep, 16-bit mono PCM.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "tools/little_endian.h"

namespace {

// Copies the characters without the terminator, so "RIFF" adds exactly four bytes.
void Put_Text(std::vector<uint8_t>& out, const char* text) {
  for (; *text; ++text) out.push_back(static_cast<uint8_t>(*text));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_beep <Beep.wav>\n", stderr);
    return 2;
  }
  constexpr uint32_t Rate = 22050;
  // 22050 * 35 / 100 = 7717 samples, about 0.35 s.
  constexpr uint32_t Samples = Rate * 35 / 100;
  std::vector<uint8_t> pcm;
  for (uint32_t i = 0; i < Samples; ++i) {
    const double t = static_cast<double>(i) / Rate;
    // The first 3858 samples (Samples / 2) sound at 880 Hz, the rest at 1320 Hz.
    const double tone = i < Samples / 2 ? 880.0 : 1320.0;
    // Short fades keep the speaker from clicking.
    const double fade =
        std::fmin(1.0, std::fmin(t, static_cast<double>(Samples - i) / Rate) / 0.01);
    // Half scale, so peaks reach about ±16383 after scaling.
    const double value = 0.5 * fade * std::sin(2 * std::numbers::pi * tone * t);
    // Casting through int16_t keeps the two's complement bits of negative samples, which Put16
    // then writes low byte first.
    Put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(value * 32767)));
  }
  std::vector<uint8_t> file;
  Put_Text(file, "RIFF");
  // 36 counts the header bytes after this field: "WAVE", the 24-byte fmt chunk and the 8-byte data
  // chunk header.
  Put32(file, static_cast<uint32_t>(36 + pcm.size()));
  Put_Text(file, "WAVEfmt ");
  Put32(file, 16);
  Put16(file, 1);  // PCM
  Put16(file, 1);  // mono
  Put32(file, Rate);
  // Bytes per second, 44100: two bytes for each mono sample; the next field is two bytes per
  // sample frame.
  Put32(file, Rate * 2);
  Put16(file, 2);
  Put16(file, 16);
  Put_Text(file, "data");
  Put32(file, static_cast<uint32_t>(pcm.size()));
  file.insert(file.end(), pcm.begin(), pcm.end());

  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return (std::fclose(out) == 0 && ok) ? 0 : 1;
}
