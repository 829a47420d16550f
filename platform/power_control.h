#pragma once

#include <string>
#include <vector>

#include "platform/seam.h"

namespace platform {

enum class Power_Action { Reboot, Power_Off };

/// Restarting and powering off the machine.
class Power_Backend {
 public:
  virtual ~Power_Backend() = default;
  /// Whether this user may restart or power off the machine now.
  virtual bool May_Shut_Down() = 0;
  /// Asks for the action and returns; forced ends the other programs without asking.
  virtual void Shut_Down(Power_Action action, bool forced) = 0;
};

/// The backend in use. The default may do nothing and never touches the machine, so a
/// test cannot reach the real power control; the program installs
/// Logind_Power_Backend() at start-up.
Seam<Power_Backend>& Power_Backend_Seam();
inline Power_Backend& Current_Power_Backend() { return Power_Backend_Seam().Current(); }

/// Asks logind for permission and uses systemctl to restart or power off.
Power_Backend& Logind_Power_Backend();

/// The systemctl arguments for an action; forced ignores inhibitors.
std::vector<std::string> Systemctl_Arguments(Power_Action action, bool forced);

}  // namespace platform
