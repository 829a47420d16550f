#pragma once

#include <sys/types.h>

#include <string>

namespace ledpanel_testing {

/// An Xvfb server on a free display with the toolkit started on it, for code
/// that draws. Stops both when it goes.
class XvfbToolkit {
 public:
  XvfbToolkit() = default;
  ~XvfbToolkit();
  XvfbToolkit(const XvfbToolkit&) = delete;
  XvfbToolkit& operator=(const XvfbToolkit&) = delete;

  /// False, with the reason in Problem(), when the server or the toolkit cannot start.
  bool Start();
  const std::string& Problem() const { return m_problem; }

 private:
  bool StartServer();
  void StopServer();

  pid_t m_server = -1;
  bool m_toolkitStarted = false;
  std::string m_problem;
};

}  // namespace ledpanel_testing
