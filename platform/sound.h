#pragma once

#include <string>

namespace platform {

/// Plays a WAV file without blocking the caller; tests put a recorder here.
class Sound_Backend {
 public:
  virtual ~Sound_Backend() = default;
  virtual void Play_Async(const std::string& wav_path) = 0;
};

/// The backend in use; the default one is silent until the real one is installed.
Sound_Backend& Current_Sound_Backend();
/// nullptr goes back to the default.
void Set_Sound_Backend(Sound_Backend* backend);

/// A sound made from a file, looked up when played: a missing file plays silence.
class Wave_Sound {
 public:
  explicit Wave_Sound(std::string path) : m_path(std::move(path)) {}
  /// Starts playing and returns at once.
  void Play() const { Current_Sound_Backend().Play_Async(m_path); }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace platform
