#pragma once

#include "tests/support/x_server.h"

namespace testing_support {

/// An Xvfb server on a free display, 1280x1024 in true colour, with the Composite
/// extension; it ends with this object.
class Xvfb_Server final : public X_Server {
 public:
  /// Throws std::runtime_error when the server does not start.
  Xvfb_Server();

  const std::string& Display() const override { return m_process.Display(); }
  void Kill() const override { m_process.Kill(); }

 private:
  X_Server_Process m_process;
};

}  // namespace testing_support
