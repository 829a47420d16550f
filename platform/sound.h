#pragma once

#include <string>

#include "platform/seam.h"

namespace platform {

/// Plays a WAV file without blocking the caller; tests put a recorder here.
class Sound_Backend {
 public:
  virtual ~Sound_Backend() = default;
  virtual void Play_Async(const std::string& wav_path) = 0;
};

/// The backend in use; the default one is silent until the real one is installed.
Seam<Sound_Backend>& Sound_Backend_Seam();

/// A sound made from a file, looked up when played: a missing file plays silence.
class Wave_Sound {
 public:
  explicit Wave_Sound(std::string path) : m_path(std::move(path)) {}
  /// Starts playing and returns at once.
  void Play() const { Sound_Backend_Seam().Current().Play_Async(m_path); }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace platform
