#include "ledpanel/tests/xvfb_toolkit.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace ledpanel_testing {

namespace {

constexpr int ServerStartTimeoutMs = 20000;

/// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd wait{fd, POLLIN, 0};
  while (poll(&wait, 1, ServerStartTimeoutMs) > 0) {
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

bool XvfbToolkit::StartServer() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    m_problem = "no pipe for Xvfb";
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    m_problem = "cannot fork for Xvfb";
    return false;
  }
  m_server = child;
  const std::string number = ReadDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) {
    m_problem = "Xvfb did not start";
    return false;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

void XvfbToolkit::StopServer() {
  if (m_server <= 0) return;
  kill(m_server, SIGTERM);
  while (waitpid(m_server, nullptr, 0) < 0 && errno == EINTR) {
  }
  m_server = -1;
}

bool XvfbToolkit::Start() {
  if (!StartServer()) return false;
  setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus on a bare server
  static char name[] = "ledpanel";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  wxApp::SetInstance(new wxApp());  // the toolkit owns it and deletes it at cleanup
  if (!wxEntryStart(argc, argv)) {
    m_problem = "the toolkit cannot start on the Xvfb display";
    return false;
  }
  m_toolkitStarted = true;
  // No message box from the toolkit's log on a display nobody watches.
  delete wxLog::SetActiveTarget(new wxLogStderr());
  return true;
}

XvfbToolkit::~XvfbToolkit() {
  if (m_toolkitStarted) wxEntryCleanup();
  StopServer();
}

}  // namespace ledpanel_testing
