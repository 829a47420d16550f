#pragma once

#include <string>

/// Finish action codes of countdowns, notifications and timers.
enum Finish_Action {
  FINISH_NONE = 0,
  FINISH_MESSAGE = 1,
  FINISH_OPEN_URL = 2,  ///< 3, 4 and 5 do the same
  FINISH_REBOOT = 6,
  FINISH_POWER_OFF = 7,
};

/// Carries out an item's finish action; returns 0.
int Do_Finish_Action(int action, const std::string& url, const std::string& title,
                     const std::string& text);

/// 1 when this user may restart or power off the machine, otherwise 0.
int Enable_Shutdown_Privilege();
/// Restart and power-off, when permitted; force 1 ends the other programs without
/// asking. Both return 0.
int Reboot_Computer(int force);
int Power_Off_Computer(int force);
