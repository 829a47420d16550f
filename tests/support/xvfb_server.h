#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

/// An Xvfb server on a free display, 1280x1024 in true colour, with the Composite
/// extension; it ends with this object.
class Xvfb_Server {
 public:
  /// Throws std::runtime_error when the server does not start.
  Xvfb_Server();
  ~Xvfb_Server();
  Xvfb_Server(const Xvfb_Server&) = delete;
  Xvfb_Server& operator=(const Xvfb_Server&) = delete;

  /// ":N"
  const std::string& Display() const { return m_display; }
  /// Kills the server at once, as when the session's X server goes away.
  void Kill() const;

 private:
  pid_t m_server = -1;
  std::string m_display;
};

}  // namespace testing_support
