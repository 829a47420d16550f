#pragma once

#include <memory>
#include <string>

namespace testing_support {
class Xvfb_Server;
}

namespace ledpanel_testing {

/// An Xvfb server on a free display with the toolkit started on it, for code
/// that draws. Stops both when it goes.
class XvfbToolkit {
 public:
  XvfbToolkit();
  ~XvfbToolkit();
  XvfbToolkit(const XvfbToolkit&) = delete;
  XvfbToolkit& operator=(const XvfbToolkit&) = delete;

  /// False, with the reason in Problem(), when the server or the toolkit cannot start.
  bool Start();
  const std::string& Problem() const { return m_problem; }

 private:
  std::unique_ptr<testing_support::Xvfb_Server> m_server;
  bool m_toolkitStarted = false;
  std::string m_problem;
};

}  // namespace ledpanel_testing
