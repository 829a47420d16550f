#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/x_server.h"

namespace testing_support {

using namespace std::chrono_literals;

/// The window managers a desktop can run; they frame windows differently.
enum class Window_Manager {
  Openbox,   ///< a 20 px title bar; reports a window's frame before it maps it
  Metacity,  ///< a 37 px title bar, as under GNOME Flashback
  Fluxbox,   ///< reports a window's frame only after it has mapped it
};

/// Xvfb on a free display with a window manager (openbox unless asked otherwise) and
/// trayer; every process ends with it.
class Desktop {
 public:
  /// compositor: also run xcompmgr, so window opacity takes effect.
  explicit Desktop(bool compositor = false, Window_Manager manager = Window_Manager::Openbox);
  /// The same on another server, which ends with the desktop.
  explicit Desktop(std::unique_ptr<X_Server> server, bool compositor = false,
                   Window_Manager manager = Window_Manager::Openbox);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// ":N"
  const std::string& Display() const { return m_server->Display(); }
  /// Runs a command on this display and returns its standard output ("" when it fails).
  std::string Run(const std::vector<std::string>& argv) const;
  /// Kills the X server, as when the session's X server goes away.
  void Kill_X_Server() const { m_server->Kill(); }

 private:
  std::unique_ptr<X_Server> m_server;
  Temp_Folder m_home{"tockward-window-manager"};  // what the window manager writes stays here
  std::vector<pid_t> m_processes;
};

/// Polls until the condition holds; false when the timeout passed first.
bool Wait_Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s,
                std::chrono::milliseconds poll = 50ms);

}  // namespace testing_support
