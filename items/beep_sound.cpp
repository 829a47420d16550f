/*
 * The one shared alert sound, played by the finish, snooze-end and repeat checks.
 */
#include "items/beep_sound.h"

platform::Wave_Sound Beep_Sound("Beep.wav");
