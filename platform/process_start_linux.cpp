#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/process_start.h"

extern char** environ;

namespace platform {
namespace {

bool Is_Executable_File(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

/// The file that would run; looked up before forking, where only plain system calls are safe.
std::string Program_Path(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  const std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string_view folder = folders.substr(start, end - start);
    const std::string candidate =
        (folder.empty() ? std::string(".") : std::string(folder)) + "/" + program;
    if (Is_Executable_File(candidate)) return candidate;
    if (end == folders.size()) return {};
    start = end + 1;
  }
}

std::vector<char*> Argument_Vector(std::string& program, std::vector<std::string>& arguments) {
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

/// The child's wait status once it has ended; -1 when it cannot be waited for.
int Wait_For(pid_t child) {
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  return done == child ? status : -1;
}

}  // namespace

bool Start_Detached(const std::string& program, const std::vector<std::string>& arguments) {
  std::string path = Program_Path(program);
  if (path.empty()) return false;
  std::vector<std::string> owned = arguments;
  std::vector<char*> argv = Argument_Vector(path, owned);

  // Fork twice: the middle process is reaped here, so the program becomes the child
  // of init, which reaps it when it ends. The middle ends only once the program has
  // its own session and has run (its end of the pipe closes on exec): until then a
  // signal to our process group, as when the starter ends, would reach it too.
  const pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    int ran[2];
    if (pipe2(ran, O_CLOEXEC) != 0) _exit(1);
    const pid_t program_pid = fork();
    if (program_pid == 0) {
      close(ran[0]);
      setsid();  // its own session: it outlives the program, as a desktop launch does
      execve(argv[0], argv.data(), environ);
      const char failed = 1;
      (void)!write(ran[1], &failed, 1);
      _exit(127);
    }
    close(ran[1]);
    char failed = 0;
    ssize_t got = 0;
    while ((got = read(ran[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    _exit(program_pid < 0 || got > 0 ? 1 : 0);
  }
  const int status = Wait_For(middle);
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Run_For_Output(const std::string& program, const std::vector<std::string>& arguments) {
  std::string path = Program_Path(program);
  if (path.empty()) return {};
  std::vector<std::string> owned = arguments;
  std::vector<char*> argv = Argument_Vector(path, owned);

  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);

  std::string output;
  if (started == 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
      if (got > 0)
        output.append(buffer, static_cast<size_t>(got));
      else if (got == 0 || errno != EINTR)
        break;
    }
    Wait_For(child);
  }
  close(pipe_ends[0]);
  return output;
}

}  // namespace platform
