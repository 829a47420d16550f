/*
 * Power control on Linux. The seam starts on a backend that never allows shutdown and does
 * nothing. Logind_Power_Backend gives a backend that asks logind over busctl whether it may shut
 * down, and runs systemctl to do so; the program installs it in the seam.
 */
#include "platform/power_control.h"
#include "platform/process_start.h"

namespace platform {
namespace {

class Powerless_Backend final : public Power_Backend {
 public:
  bool May_Shut_Down() override { return false; }
  void Shut_Down(Power_Action, bool) override {}
};

class Logind_Backend final : public Power_Backend {
 public:
  bool May_Shut_Down() override {
    // A "yes" to either reboot or power-off is enough. A "challenge" counts as no, since systemctl
    // runs with --no-ask-password.
    return Logind_Allows("CanReboot") || Logind_Allows("CanPowerOff");
  }

  void Shut_Down(Power_Action action, bool forced) override {
    Start_Detached("systemctl", Systemctl_Arguments(action, forced));
  }

 private:
  /// logind answers "yes", "no", "challenge" (would ask for a password) or "na".
  static bool Logind_Allows(const char* method) {
    const std::string answer = Run_For_Output(
        "busctl", {"--system", "--timeout=5", "call", "org.freedesktop.login1",
                   "/org/freedesktop/login1", "org.freedesktop.login1.Manager", method});
    // busctl prints the reply's signature and then the value, as in s "yes", and rfind at 0 tests
    // that prefix. The empty output of a run that failed gives false.
    return answer.rfind("s \"yes\"", 0) == 0;
  }
};

}  // namespace

Seam<Power_Backend>& Power_Backend_Seam() {
  static Powerless_Backend powerless;
  static Seam<Power_Backend> seam(powerless);
  return seam;
}

Power_Backend& Logind_Power_Backend() {
  static Logind_Backend backend;
  return backend;
}

std::vector<std::string> Systemctl_Arguments(Power_Action action, bool forced) {
  // Any action other than Reboot gives "poweroff".
  std::vector<std::string> arguments{action == Power_Action::Reboot ? "reboot" : "poweroff",
                                     "--no-ask-password"};
  if (forced) arguments.push_back("--ignore-inhibitors");
  return arguments;
}

}  // namespace platform
