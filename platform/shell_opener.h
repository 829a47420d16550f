#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/seam.h"

namespace platform {

/// Hands what Open_URL produced to the desktop; never waits for what it starts.
class Shell_Opener {
 public:
  virtual ~Shell_Opener() = default;
  virtual void Open(const std::string& target) = 0;
};

/// The opener in use. The default opens nothing, so that nothing a test does can
/// reach the desktop; the program installs Desktop_Shell_Opener() at start-up.
Seam<Shell_Opener>& Shell_Opener_Seam();
inline Shell_Opener& Current_Shell_Opener() { return Shell_Opener_Seam().Current(); }

/// Starts executable files directly and gives everything else to xdg-open.
Shell_Opener& Desktop_Shell_Opener();

/// A program and its arguments, started without a shell.
struct Shell_Command {
  std::string program;
  std::vector<std::string> arguments;
  bool operator==(const Shell_Command&) const = default;
};

/// What the desktop opener runs for a target: a "file:" target naming an executable
/// regular file is that program with no arguments; anything else is xdg-open with the
/// target as its one argument, a "file:" path given as a file:// address with its
/// "#" anchor kept.
Shell_Command Shell_Command_For(const std::string& target,
                                const std::function<bool(const std::string&)>& is_executable);

}  // namespace platform
