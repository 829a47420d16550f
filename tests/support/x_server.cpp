#include "tests/support/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/support/child_process.h"

namespace testing_support {
namespace {

// Long enough for a server starting on a machine with every core busy.
constexpr int Start_Timeout_Ms = 120000;

/// The display number a server writes once it accepts connections; "" when none came.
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

bool Reaped_Within(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

X_Server_Process::X_Server_Process(std::vector<std::string> argv, const std::string& name) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for " + name);
  argv.push_back("-displayfd");
  argv.push_back(std::to_string(fds[1]));
  std::vector<char*> args;
  for (auto& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  m_server = fork();
  if (m_server < 0) {
    close(fds[0]);
    close(fds[1]);
    throw std::runtime_error("cannot fork for " + name);
  }
  if (m_server == 0) {
    setpgid(0, 0);
    // A test that is killed takes its server with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp(args[0], args.data());
    _exit(127);
  }
  setpgid(m_server, m_server);
  close(fds[1]);
  const std::string number = Read_Display_Number(fds[0]);
  close(fds[0]);
  if (number.empty()) {
    End_Group(m_server);
    throw std::runtime_error(name + " did not start");
  }
  m_display = ":" + number;
}

// A server that ends by itself takes its socket and lock file away; one that does
// not end soon is killed.
X_Server_Process::~X_Server_Process() {
  kill(m_server, SIGTERM);
  if (!Reaped_Within(m_server, std::chrono::seconds(10))) End_Group(m_server);
}

void X_Server_Process::Kill() const { kill(m_server, SIGKILL); }

}  // namespace testing_support
