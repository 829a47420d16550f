/*
 * Builds child environments and starts programs with fork and execvpe, each as leader of its own
 * process group, reading /dev/null and writing to the given files. Run_On_Display spawns a
 * command, waits for it and reads its output back from a temporary file. End_Group kills a spawned
 * process with its whole group and reaps it, so a process started by Spawn is ended through
 * End_Group.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace testing_support {
namespace {

// The pointers point into the strings' own buffers, so the strings must outlive them and stay
// unchanged; the trailing nullptr ends the list as execvpe needs.
std::vector<char*> C_Strings(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> Child_Environment(const std::string& display,
                                           const std::string& path_front,
                                           const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  const auto overridden = [&](const std::string& entry) {
    // The name keeps its '=', so "PATH=" does not match an entry such as "PATHS=x".
    const std::string name = entry.substr(0, entry.find('=') + 1);
    if (name == "DISPLAY=" || (name == "PATH=" && !path_front.empty())) return true;
    for (const auto& e : extra)
      if (e.compare(0, name.size(), name) == 0) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) environment.emplace_back(*e);
  environment.push_back("DISPLAY=" + display);
  if (!path_front.empty()) {
    const char* path = std::getenv("PATH");
    // With PATH unset, path_front is put before "/usr/bin:/bin".
    environment.push_back("PATH=" + path_front + ":" + (path ? path : "/usr/bin:/bin"));
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment,
            const std::filesystem::path& directory, const std::filesystem::path& out,
            const std::filesystem::path& err, rlim_t file_size_limit) {
  auto args = C_Strings(argv);
  auto env = C_Strings(environment);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Set in the child and again in the parent, so the group exists before either side goes on,
    // whichever runs first.
    setpgid(0, 0);
    const int null_in = open("/dev/null", O_RDONLY);
    dup2(null_in, 0);
    const int o = open(out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.empty() ? "/dev/null" : err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    // 126 marks a failure while setting up, 127 a failed exec; Run_On_Display takes any non-zero
    // exit as failure.
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
    if (file_size_limit > 0) {
      const rlimit limit{file_size_limit, file_size_limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR) _exit(126);
    }
    execvpe(args[0], args.data(), env.data());
    _exit(127);
  }
  setpgid(pid, pid);
  return pid;
}

std::string Run_On_Display(const std::string& display, const std::vector<std::string>& argv) {
  const Temp_Folder folder("tockward-run");
  // Standard error goes nowhere and the working directory is not changed.
  const pid_t pid = Spawn(argv, Child_Environment(display, "", {}), {}, folder.Path() / "out", {});
  int status = 0;
  waitpid(pid, &status, 0);
  std::string out = Read_File(folder.Path() / "out");
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

void End_Group(pid_t pid) {
  if (pid <= 0) return;
  // The negative pid signals the whole group; the second kill reaches the process even if it no
  // longer leads that group.
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  // Reaping the child keeps it from staying a zombie.
  waitpid(pid, nullptr, 0);
}

}  // namespace testing_support
