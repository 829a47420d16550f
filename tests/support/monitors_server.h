#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/x_server.h"

namespace testing_support {

/// One monitor of a test screen: its place and size on the screen, and whether it is
/// the primary one.
struct Test_Monitor {
  int x = 0, y = 0, width = 0, height = 0;
  bool primary = false;

  bool operator==(const Test_Monitor&) const = default;
};

/// An Xorg server with the dummy video driver whose screen is made of monitors, one
/// output each, as a desktop with several monitors reports them (Xvfb's Xinerama is
/// not seen as several monitors by GTK). Screens up to 5120 x 2560. It ends with this
/// object.
class Monitors_Server final : public X_Server {
 public:
  /// Throws std::runtime_error when the server does not start or cannot show the monitors.
  explicit Monitors_Server(const std::vector<Test_Monitor>& monitors);

  const std::string& Display() const override { return m_process.Display(); }
  void Kill() const override { m_process.Kill(); }

 private:
  Temp_Folder m_folder{"tockward-monitors"};
  X_Server_Process m_process;
};

/// Arranges a running server's monitors with xrandr and waits until it reports them;
/// throws std::runtime_error when it does not.
void Arrange_Monitors(const std::string& display, const std::vector<Test_Monitor>& monitors);

/// The monitors the server reports now, in its order.
std::vector<Test_Monitor> Reported_Monitors(const std::string& display);

}  // namespace testing_support
