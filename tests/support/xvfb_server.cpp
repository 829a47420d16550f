#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/support/child_process.h"

namespace testing_support {
namespace {

// Long enough for a server starting on a machine with every core busy.
constexpr int Start_Timeout_Ms = 120000;

/// The display number Xvfb writes once it accepts connections; "" when none came.
std::string Read_Display_Number(int fd) {
  std::string number;
  pollfd wait{fd, POLLIN, 0};
  while (poll(&wait, 1, Start_Timeout_Ms) > 0) {
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

Xvfb_Server::Xvfb_Server() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
  m_server = fork();
  if (m_server < 0) {
    close(fds[0]);
    close(fds[1]);
    throw std::runtime_error("cannot fork for Xvfb");
  }
  if (m_server == 0) {
    setpgid(0, 0);
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    const std::string fd = std::to_string(fds[1]);
    // -noreset: by default the server resets whenever its last client leaves, and a
    // client connecting during that reset is dropped; a poll of the root window's
    // properties is such a last client while the window manager is still connecting.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", "+extension", "Composite", static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(m_server, m_server);
  close(fds[1]);
  const std::string number = Read_Display_Number(fds[0]);
  close(fds[0]);
  if (number.empty()) {
    End_Group(m_server);
    throw std::runtime_error("Xvfb did not start");
  }
  m_display = ":" + number;
}

Xvfb_Server::~Xvfb_Server() { End_Group(m_server); }

void Xvfb_Server::Kill() const { kill(m_server, SIGKILL); }

}  // namespace testing_support
