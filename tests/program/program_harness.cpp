/*
 * Carries out the harness declared in its header: copying the program folder, spawning programs
 * with their output in files, reaping them, and reading /proc to find adopted children and thread
 * states. A Running_Program comes from the constructor (a spawned child with an output folder) or
 * from Adopt (a found child with none). Running and Wait_For_Exit reap it and keep its status in
 * m_status, which the destructor and Signal check before using the id. Stand_Ins writes shell
 * scripts whose logs Calls parses back, and the tray and window lookups parse xdotool and xwininfo
 * text.
 */
#include "tests/program/program_harness.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace program_test {
namespace {

namespace fs = std::filesystem;

// Left at its defaults (empty name, state 0, parent -1) when the stat text holds no parenthesised
// name.
struct Process_Stat {
  std::string name;
  char state = 0;
  pid_t parent = -1;
};

// The command name stands in parentheses and may itself hold any character.
Process_Stat Read_Stat(const fs::path& process) {
  const std::string stat = Read_File(process / "stat");
  Process_Stat read;
  // The first '(' and the last ')' bound the name, so "12 (a) b) S 1 ..." gives name "a) b", state
  // 'S' and parent 1.
  const auto name_start = stat.find('(');
  const auto name_end = stat.rfind(')');
  if (name_start == std::string::npos || name_end == std::string::npos) return read;
  read.name = stat.substr(name_start + 1, name_end - name_start - 1);
  std::istringstream rest(stat.substr(name_end + 1));
  // After the name come the state letter and then the parent id; >> skips the spaces between them.
  rest >> read.state >> read.parent;
  return read;
}

pid_t Parent_Of(const fs::path& process) { return Read_Stat(process).parent; }

/// The sanitizers' reports in a program's standard error, from the first on; "" when none.
/// A sanitized build's programs write them there, and any one fails the test.
std::string Sanitizer_Reports(const std::string& error_output) {
  std::size_t first = std::string::npos;
  // npos is the largest size_t, so min keeps whichever mark comes first, and npos stays only when
  // neither appears.
  for (const char* mark : {"==ERROR: ", ": runtime error: "})
    first = std::min(first, error_output.find(mark));
  if (first == std::string::npos) return {};
  // Starts at the beginning of the line holding the first mark; with no newline before it, rfind
  // gives npos and npos + 1 wraps to 0.
  return error_output.substr(error_output.rfind('\n', first) + 1);
}

}  // namespace

Stand_Ins::Stand_Ins(std::initializer_list<std::string> names) {
  for (const auto& name : names) {
    const fs::path script = Folder() / name;
    // The log path is baked into the script, which writes one line per argument and then "--", the
    // separator Calls splits on.
    Write_File(script,
               "#!/bin/sh\n"
               "log=\"" +
                   (Folder() / (name + ".log")).string() +
                   "\"\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log\"; done\n"
                   "printf -- '--\\n' >> \"$log\"\n");
    // The owner's execute bit lets a PATH lookup run the script.
    fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  }
}

std::vector<std::vector<std::string>> Stand_Ins::Calls(const std::string& name) const {
  std::vector<std::vector<std::string>> calls;
  std::istringstream log(Read_File(Folder() / (name + ".log")));
  std::vector<std::string> call;
  // An argument holding a newline would split into two entries; a call with no arguments gives an
  // empty list.
  for (std::string line; std::getline(log, line);) {
    if (line == "--") {
      calls.push_back(std::move(call));
      call.clear();
    } else {
      call.push_back(line);
    }
  }
  return calls;
}

Program_Folder_Copy::Program_Folder_Copy() {
  const char* dist = std::getenv("TOCKWARD_DIST_DIR");
  if (!dist) throw std::runtime_error("TOCKWARD_DIST_DIR is not set");
  // copy_symlinks keeps links in the built folder as links rather than copying what they point to.
  fs::copy(dist, Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void Program_Folder_Copy::Clear_Items() const {
  // Errors are swallowed, so a missing countdown folder or a file that cannot be removed leaves
  // the rest as it was instead of throwing.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Path() / "countdown", ignored))
    if (!entry.is_directory()) fs::remove(entry.path(), ignored);
}

void Program_Folder_Copy::Write(const std::string& relative, const std::string& bytes) const {
  Write_File(Path() / relative, bytes);
}

std::string Program_Folder_Copy::Read(const std::string& relative) const {
  return Read_File(Path() / relative);
}

bool Program_Folder_Copy::Exists(const std::string& relative) const {
  return fs::exists(Path() / relative);
}

std::string Null_Sound(const fs::path& folder) {
  Write_File(folder / "null-sound.conf", "pcm.!default { type null }\n");
  return "ALSA_CONFIG_PATH=" + (folder / "null-sound.conf").string();
}

std::string Null_Sound(const Program_Folder_Copy& folder) { return Null_Sound(folder.Path()); }

Running_Program::Running_Program(const Desktop& desktop, const fs::path& executable,
                                 const Run_Options& options)
    : m_output(std::make_unique<Temp_Folder>("tockward-output")) {
  // The prefix runs first and gets the executable as its argument, as with a wrapper such as
  // faketime.
  std::vector<std::string> argv = options.prefix;
  argv.push_back(executable.string());
  const std::string front =
      options.stand_ins ? options.stand_ins->Folder().string() : std::string();
  const fs::path directory =
      options.working_directory.empty() ? fs::temp_directory_path() : options.working_directory;
  m_pid = Spawn(argv, Child_Environment(desktop.Display(), front, options.environment), directory,
                m_output->Path() / "stdout", m_output->Path() / "stderr", options.file_size_limit);
}

std::string Thread_States(pid_t pid) {
  std::string states;
  std::error_code ignored;
  for (const auto& task :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
    const Process_Stat stat = Read_Stat(task.path());
    // wchan names the kernel function a sleeping thread waits in.
    states += stat.name + " " + stat.state + " " + Read_File(task.path() / "wchan") + "; ";
  }
  return states;
}

void Adopt_Orphans() {
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) throw std::runtime_error("prctl failed");
}

std::unique_ptr<Running_Program> Running_Program::Adopt(const fs::path& executable,
                                                        std::chrono::milliseconds timeout) {
  // Resolved so that it compares equal to the /proc exe link, which holds the absolute path.
  const fs::path wanted = fs::canonical(executable);
  pid_t found = -1;
  Wait_Until(
      [&] {
        std::error_code ignored;
        for (const auto& process : fs::directory_iterator("/proc", ignored)) {
          const std::string name = process.path().filename().string();
          // Skips /proc entries that are not process ids, such as "self".
          if (name.find_first_not_of("0123456789") != std::string::npos) continue;
          // Only children of this process count; with Adopt_Orphans in force, a detached program
          // lands here once its starter exits.
          if (Parent_Of(process.path()) != getpid() ||
              fs::read_symlink(process.path() / "exe", ignored) != wanted)
            continue;
          found = std::stoi(name);
          return true;
        }
        return false;
      },
      timeout);
  // The private constructor leaves m_output null, so Stdout and Stderr give "".
  return found < 0 ? nullptr : std::unique_ptr<Running_Program>(new Running_Program(found));
}

Running_Program::~Running_Program() {
  // A negative m_status means the program was never reaped, so its id still belongs to it and its
  // group can be ended.
  if (m_status < 0) End_Group(m_pid);
  if (const std::string reports = Sanitizer_Reports(Stderr()); !reports.empty())
    ADD_FAILURE() << "a sanitizer reported on process " << m_pid << ":\n" << reports;
}

std::unique_ptr<Running_Program> Start_Tockward(const Desktop& desktop,
                                                const Program_Folder_Copy& folder,
                                                Run_Options options) {
  // Put first, so the entries passed in options come after it.
  options.environment.insert(options.environment.begin(), Null_Sound(folder));
  return std::make_unique<Running_Program>(desktop, folder.Path() / "Tockward", options);
}

bool Running_Program::Wait_For_Exit(std::chrono::milliseconds timeout, int* status) {
  // Polls every 5 ms.
  const bool ended = Wait_Until([&] { return !Running(); }, timeout, 5ms);
  if (ended && status) *status = m_status;
  return ended;
}

bool Running_Program::Running() {
  // Once reaped, the id may be reused, so it is never waited on or signalled again.
  if (m_status >= 0) return false;
  // Look before reaping: while the ended program is unreaped its id cannot be given to
  // a new process, so the group kill below cannot reach another test's programs.
  siginfo_t ended{};
  if (waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      ended.si_pid != m_pid)
    return true;
  // A negative id signals the whole process group whose id is m_pid.
  kill(-m_pid, SIGKILL);  // anything it left behind in its group
  int raw = 0;
  struct rusage usage {};
  wait4(m_pid, &raw, 0, &usage);
  // ru_maxrss is in KiB on Linux.
  m_peak_resident_kilobytes = usage.ru_maxrss;
  // A program killed by SIGKILL (9) gives 128 + 9 = 137.
  m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return false;
}

void Running_Program::Signal(int signal) const {
  // Only before reaping, so a reused id is never signalled.
  if (m_status < 0) kill(m_pid, signal);
}

std::string Running_Program::Stdout() const {
  return m_output ? Read_File(m_output->Path() / "stdout") : "";
}
std::string Running_Program::Stderr() const {
  return m_output ? Read_File(m_output->Path() / "stderr") : "";
}

std::vector<std::string> Tray_Icon_Windows(const Desktop& desktop) {
  std::vector<std::string> icons;
  std::istringstream hosts(desktop.Run({"xdotool", "search", "--class", "trayer"}));
  for (std::string host; std::getline(hosts, host);) {
    if (host.empty()) continue;
    // Embedded icons are client windows reparented under the tray host's sockets;
    // the host's own windows carry its class.
    std::istringstream tree(desktop.Run({"xwininfo", "-tree", "-id", host}));
    for (std::string line; std::getline(tree, line);) {
      // Child lines of the tree read like 0x1c00003 "name": (...); lines without both parts, and
      // the host's own "trayer" windows, are skipped.
      const auto id = line.find("0x");
      if (id == std::string::npos || line.find("\": (") == std::string::npos ||
          line.find("trayer") != std::string::npos)
        continue;
      // Hex to decimal to match xdotool's ids: 0x1c00003 becomes 29360131.
      icons.push_back(std::to_string(std::stoul(line.substr(id), nullptr, 16)));
    }
  }
  return icons;
}

int Tray_Icon_Count(const Desktop& desktop) {
  return static_cast<int>(Tray_Icon_Windows(desktop).size());
}

std::vector<std::string> Visible_Windows_Of(const Desktop& desktop, pid_t pid) {
  const std::vector<std::string> icons = Tray_Icon_Windows(desktop);
  std::vector<std::string> windows;
  std::istringstream found(
      desktop.Run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}));
  // Tray icons also carry the program's pid, so they are taken out by id.
  for (std::string id; std::getline(found, id);)
    if (!id.empty() && std::find(icons.begin(), icons.end(), id) == icons.end())
      windows.push_back(id);
  return windows;
}

}  // namespace program_test
