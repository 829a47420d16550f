#include "platform/sound.h"

namespace platform {
namespace {

class Silent_Backend final : public Sound_Backend {
 public:
  void Play_Async(const std::string&) override {}
};

Silent_Backend Silence;
Sound_Backend* Installed = &Silence;

}  // namespace

Sound_Backend& Current_Sound_Backend() { return *Installed; }

void Set_Sound_Backend(Sound_Backend* backend) { Installed = backend ? backend : &Silence; }

}  // namespace platform
