#include "tests/support/xvfb_server.h"

namespace testing_support {

// -noreset: by default the server resets whenever its last client leaves, and a
// client connecting during that reset is dropped; a poll of the root window's
// properties is such a last client while the window manager is still connecting.
Xvfb_Server::Xvfb_Server()
    : m_process({"Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                 "+extension", "Composite"},
                "Xvfb") {}

}  // namespace testing_support
