#pragma once

#include "platform/sound.h"

/// The alert sound "Beep.wav", relative to the working directory (the program folder).
extern platform::Wave_Sound Beep_Sound;
