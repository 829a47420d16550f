#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sound.h"

namespace platform {

/// Plays WAV files on ALSA's default device from a thread of its own, so the caller
/// never waits. A new sound cuts the one playing. A file that is missing, unreadable
/// or not a playable WAV, or a device that cannot be opened, gives silence and
/// nothing else: no message of ours or of the sound library.
class Alsa_Sound_Backend final : public Sound_Backend {
 public:
  Alsa_Sound_Backend();
  ~Alsa_Sound_Backend() override;
  Alsa_Sound_Backend(const Alsa_Sound_Backend&) = delete;
  Alsa_Sound_Backend& operator=(const Alsa_Sound_Backend&) = delete;

  void Play_Async(const std::string& wav_path) override;
  /// Waits until every sound asked for has been played; for tests.
  void Wait_Until_Quiet();

 private:
  void Run();
  void Play(const std::string& path);
  bool Interrupted();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::optional<std::string> m_next;
  bool m_playing = false;
  bool m_stop = false;
  std::thread m_worker;
};

}  // namespace platform
