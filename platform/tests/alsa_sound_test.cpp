/*
 * Tests the WAV reader and the ALSA backend with WAV files built in memory. The reading tests
 * check a PCM file that has an extra chunk before its data, and several files the reader must
 * refuse. The playing tests point ALSA's default device at a file through a private configuration.
 * They then compare what lands in that file with the samples that were written.
 */
#include "platform/alsa_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/wave_file.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

// Writes the lowest `bytes` bytes of value, least significant first, as RIFF fields are laid out;
// Little(16, 4) gives the bytes 0x10, 0, 0, 0.
std::string Little(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

std::string Wave(const std::string& samples, uint16_t format = 1, uint16_t bits = 16) {
  const uint16_t channels = 1;
  const uint32_t rate = 8000;
  // The byte rate and block size follow from the others: 16-bit mono at 8000 Hz gives 16000 bytes
  // a second and 2-byte frames.
  std::string fmt = Little(format, 2) + Little(channels, 2) + Little(rate, 4) +
                    Little(rate * channels * bits / 8, 4) + Little(channels * bits / 8, 2) +
                    Little(bits, 2);
  // A 3-byte LIST chunk, padded with a NUL to an even length, lies between fmt and data, so the
  // reader must skip chunks it does not know.
  std::string body = "WAVEfmt " + Little(16, 4) + fmt + "LIST" + Little(3, 4) + "abc" + '\0' +
                     "data" + Little(static_cast<uint32_t>(samples.size()), 4) + samples;
  return "RIFF" + Little(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string Samples(int count) {
  std::string samples;
  // A ramp of distinct 16-bit values, i*37 mod 65536, so a lost or reordered sample changes the
  // bytes compared.
  for (int i = 0; i < count; ++i) samples += Little(static_cast<uint32_t>(i * 37 % 65536), 2);
  return samples;
}

TEST(wave_file, reads_pcm_samples_past_other_chunks) {
  Temp_Folder folder;
  Write_File(folder / "a.wav", Wave(Samples(100)));
  const auto wave = platform::Read_Wave_File(folder / "a.wav");
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->channels, 1u);
  EXPECT_EQ(wave->rate, 8000u);
  EXPECT_EQ(wave->bits, 16u);
  EXPECT_EQ(std::string(wave->samples.begin(), wave->samples.end()), Samples(100));
}

TEST(wave_file, refuses_what_it_cannot_play) {
  Temp_Folder folder;
  Write_File(folder / "text.wav", "not a wave file at all");
  // A format code other than 1, the one for PCM.
  Write_File(folder / "adpcm.wav", Wave(Samples(10), 2, 4));
  // At 30 bytes the file ends inside its 16-byte fmt chunk, which runs from byte 20 to byte 36.
  Write_File(folder / "short.wav", Wave(Samples(10)).substr(0, 30));
  EXPECT_FALSE(platform::Read_Wave_File(folder / "missing.wav"));
  EXPECT_FALSE(platform::Read_Wave_File(folder / "text.wav"));
  EXPECT_FALSE(platform::Read_Wave_File(folder / "adpcm.wav"));
  EXPECT_FALSE(platform::Read_Wave_File(folder / "short.wav"));
}

// ALSA's default device pointed at its file plugin by a private configuration:
// the samples land in a file and no sound card is touched.
class Alsa_To_File : public testing::Test {
 protected:
  Alsa_To_File() {
    Write_File(folder / "asound.conf", "pcm.!default { type file slave.pcm { type null } file \"" +
                                           (folder / "out.raw") + "\" format \"raw\" }\n");
    // Set in the fixture's constructor, before any test makes a backend.
    setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  }
  ~Alsa_To_File() override { unsetenv("ALSA_CONFIG_PATH"); }
  Temp_Folder folder;
};

TEST_F(Alsa_To_File, plays_the_samples_of_the_file_on_the_default_device) {
  Write_File(folder / "Beep.wav", Wave(Samples(4000)));
  platform::Alsa_Sound_Backend backend;
  backend.Play_Async(folder / "Beep.wav");
  // Without this wait, the file could be read before playback has written it.
  backend.Wait_Until_Quiet();
  // The raw file plugin writes the samples with no header, so they match the bytes given.
  EXPECT_EQ(Read_File(folder.Path() / "out.raw"), Samples(4000));
}

TEST_F(Alsa_To_File, a_missing_or_broken_file_plays_nothing) {
  Write_File(folder / "broken.wav", "RIFF");
  platform::Alsa_Sound_Backend backend;
  backend.Play_Async(folder / "missing.wav");
  backend.Play_Async(folder / "broken.wav");
  backend.Wait_Until_Quiet();
  // Empty: neither file reached the device.
  EXPECT_EQ(Read_File(folder.Path() / "out.raw"), "");
}

}  // namespace
