#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "platform/exit_signals.h"

namespace platform {

namespace {

int write_end = -1;

// Only what is safe in a signal handler: a write to a pipe that never blocks. A full
// pipe drops the byte, which changes nothing: one is enough to end the program.
void On_Exit_Signal(int) {
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(write_end, &byte, 1);
  errno = saved_errno;
}

}  // namespace

int Catch_Exit_Signals() {
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
  write_end = ends[1];
  struct sigaction action {};
  action.sa_handler = &On_Exit_Signal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
  return ends[0];
}

bool Take_Exit_Signals(int fd) {
  bool taken = false;
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) taken = true;
  return taken;
}

}  // namespace platform
