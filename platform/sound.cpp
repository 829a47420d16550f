/*
 * Holds the sound seam, which starts on a backend that plays nothing until another is installed.
 */
#include "platform/sound.h"

namespace platform {
namespace {

class Silent_Backend final : public Sound_Backend {
 public:
  void Play_Async(const std::string&) override {}
};

}  // namespace

Seam<Sound_Backend>& Sound_Backend_Seam() {
  static Silent_Backend silence;
  static Seam<Sound_Backend> seam(silence);
  return seam;
}

}  // namespace platform
