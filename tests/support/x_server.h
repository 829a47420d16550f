#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

/// A test X server on a free display; it ends with this object.
class X_Server {
 public:
  virtual ~X_Server() = default;

  /// ":N"
  virtual const std::string& Display() const = 0;
  /// Kills the server at once, as when the session's X server goes away.
  virtual void Kill() const = 0;
};

/// The process of a test X server, in a process group of its own.
class X_Server_Process {
 public:
  /// Starts argv with "-displayfd N" added and waits until the server accepts
  /// connections. Throws std::runtime_error naming `name` when it does not start.
  X_Server_Process(std::vector<std::string> argv, const std::string& name);
  ~X_Server_Process();
  X_Server_Process(const X_Server_Process&) = delete;
  X_Server_Process& operator=(const X_Server_Process&) = delete;

  const std::string& Display() const { return m_display; }
  void Kill() const;

 private:
  pid_t m_server = -1;
  std::string m_display;
};

}  // namespace testing_support
