#include "tests/program/program_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/temp_folder.h"

namespace program_test {
namespace {

namespace fs = std::filesystem;

fs::path Make_Temp_Folder(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void Remove_Folder(const fs::path& folder) {
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(folder, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(folder, ignored);
}

std::vector<char*> C_Strings(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Environment of a child: ours with DISPLAY, PATH and the extras replaced or added.
std::vector<std::string> Child_Environment(const std::string& display,
                                           const std::string& path_front,
                                           const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  const auto overridden = [&](const std::string& entry) {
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
    environment.push_back("PATH=" + path_front + ":" + (path ? path : "/usr/bin:/bin"));
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

// Starts a process in a group of its own; its output goes to the given files.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment,
            const fs::path& directory, const fs::path& out, const fs::path& err,
            rlim_t file_size_limit = 0) {
  auto args = C_Strings(argv);
  auto env = C_Strings(environment);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    setpgid(0, 0);
    const int null_in = open("/dev/null", O_RDONLY);
    dup2(null_in, 0);
    const int o = open(out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.empty() ? "/dev/null" : err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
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

void End_Group(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string Read_Text(const fs::path& path) { return testing_support::Read_File(path); }

// The fourth field of /proc/<pid>/stat, after the command name in parentheses.
pid_t Parent_Of(const fs::path& process) {
  const std::string stat = Read_Text(process / "stat");
  const auto name_end = stat.rfind(')');
  if (name_end == std::string::npos) return -1;
  std::istringstream rest(stat.substr(name_end + 1));
  char state = 0;
  pid_t parent = -1;
  rest >> state >> parent;
  return parent;
}

}  // namespace

Desktop::Desktop(bool compositor) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t server = fork();
  if (server < 0) throw std::runtime_error("fork failed");
  if (server == 0) {
    setpgid(0, 0);
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "+extension", "Composite", static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(server, server);
  m_processes.push_back(server);
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  m_display = ":" + number;

  const auto start = [&](std::vector<std::string> argv) {
    m_processes.push_back(Spawn(std::move(argv), Child_Environment(m_display, "", {}), {}, {}, {}));
  };
  start({"openbox", "--sm-disable"});
  if (!Wait_Until([&] {
        return !Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).empty() &&
               Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                   std::string::npos;
      }))
    throw std::runtime_error("openbox did not start");
  start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
         "--SetDockType", "true", "--expand", "true"});
  if (!Wait_Until([&] { return !Run({"xdotool", "search", "--classname", "trayer"}).empty(); }))
    throw std::runtime_error("trayer did not start");
  if (compositor) start({"xcompmgr"});
}

Desktop::~Desktop() {
  for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) End_Group(*it);
}

void Desktop::Kill_X_Server() const { kill(m_processes.front(), SIGKILL); }

std::string Desktop::Run(const std::vector<std::string>& argv) const {
  const fs::path folder = Make_Temp_Folder("tockward-run");
  const pid_t pid = Spawn(argv, Child_Environment(m_display, "", {}), {}, folder / "out", {});
  int status = 0;
  waitpid(pid, &status, 0);
  std::string out = Read_Text(folder / "out");
  Remove_Folder(folder);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

Stand_Ins::Stand_Ins(std::initializer_list<std::string> names)
    : m_folder(Make_Temp_Folder("tockward-stand-ins")) {
  for (const auto& name : names) {
    const fs::path script = m_folder / name;
    testing_support::Write_File(script,
                                "#!/bin/sh\n"
                                "log=\"" +
                                    (m_folder / (name + ".log")).string() +
                                    "\"\n"
                                    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log\"; done\n"
                                    "printf -- '--\\n' >> \"$log\"\n");
    fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  }
}

Stand_Ins::~Stand_Ins() { Remove_Folder(m_folder); }

std::vector<std::vector<std::string>> Stand_Ins::Calls(const std::string& name) const {
  std::vector<std::vector<std::string>> calls;
  std::istringstream log(Read_Text(m_folder / (name + ".log")));
  std::vector<std::string> call;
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

Program_Folder_Copy::Program_Folder_Copy() : m_path(Make_Temp_Folder("tockward-program")) {
  const char* dist = std::getenv("TOCKWARD_DIST_DIR");
  if (!dist) throw std::runtime_error("TOCKWARD_DIST_DIR is not set");
  fs::copy(dist, m_path, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

Program_Folder_Copy::~Program_Folder_Copy() { Remove_Folder(m_path); }

void Program_Folder_Copy::Clear_Items() const {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(m_path / "countdown", ignored))
    if (!entry.is_directory()) fs::remove(entry.path(), ignored);
}

void Program_Folder_Copy::Write(const std::string& relative, const std::string& bytes) const {
  testing_support::Write_File(m_path / relative, bytes);
}

std::string Program_Folder_Copy::Read(const std::string& relative) const {
  return Read_Text(m_path / relative);
}

bool Program_Folder_Copy::Exists(const std::string& relative) const {
  return fs::exists(m_path / relative);
}

std::string Null_Sound(const Program_Folder_Copy& folder) {
  folder.Write("null-sound.conf", "pcm.!default { type null }\n");
  return "ALSA_CONFIG_PATH=" + (folder.Path() / "null-sound.conf").string();
}

Running_Program::Running_Program(const Desktop& desktop, const fs::path& executable,
                                 const Run_Options& options)
    : m_output(Make_Temp_Folder("tockward-output")) {
  std::vector<std::string> argv = options.prefix;
  argv.push_back(executable.string());
  const std::string front =
      options.stand_ins ? options.stand_ins->Folder().string() : std::string();
  const fs::path directory =
      options.working_directory.empty() ? fs::temp_directory_path() : options.working_directory;
  m_pid = Spawn(argv, Child_Environment(desktop.Display(), front, options.environment), directory,
                m_output / "stdout", m_output / "stderr", options.file_size_limit);
}

void Adopt_Orphans() {
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) throw std::runtime_error("prctl failed");
}

std::unique_ptr<Running_Program> Running_Program::Adopt(const fs::path& executable,
                                                        std::chrono::milliseconds timeout) {
  const fs::path wanted = fs::canonical(executable);
  pid_t found = -1;
  Wait_Until(
      [&] {
        std::error_code ignored;
        for (const auto& process : fs::directory_iterator("/proc", ignored)) {
          const std::string name = process.path().filename().string();
          if (name.find_first_not_of("0123456789") != std::string::npos) continue;
          if (Parent_Of(process.path()) != getpid() ||
              fs::read_symlink(process.path() / "exe", ignored) != wanted)
            continue;
          found = std::stoi(name);
          return true;
        }
        return false;
      },
      timeout);
  return found < 0 ? nullptr : std::unique_ptr<Running_Program>(new Running_Program(found));
}

Running_Program::~Running_Program() {
  if (m_status < 0) End_Group(m_pid);
  if (!m_output.empty()) Remove_Folder(m_output);
}

bool Running_Program::Wait_For_Exit(std::chrono::milliseconds timeout, int* status) {
  const bool ended = Wait_Until([&] { return !Running(); }, timeout, 5ms);
  if (ended && status) *status = m_status;
  return ended;
}

bool Running_Program::Running() {
  if (m_status >= 0) return false;
  int raw = 0;
  if (waitpid(m_pid, &raw, WNOHANG) != m_pid) return true;
  m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  kill(-m_pid, SIGKILL);  // anything it left behind in its group
  return false;
}

void Running_Program::Signal(int signal) const {
  if (m_status < 0) kill(m_pid, signal);
}

std::string Running_Program::Stdout() const {
  return m_output.empty() ? "" : Read_Text(m_output / "stdout");
}
std::string Running_Program::Stderr() const {
  return m_output.empty() ? "" : Read_Text(m_output / "stderr");
}

bool Wait_Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds poll) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(poll);
  }
}

std::vector<std::string> Find_Windows(const Desktop& desktop, const std::string& title_regex) {
  std::vector<std::string> ids;
  std::istringstream found(
      desktop.Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title_regex + "$"}));
  for (std::string id; std::getline(found, id);)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

std::vector<std::string> Wait_For_Windows(const Desktop& desktop, const std::string& title_regex,
                                          std::chrono::milliseconds timeout) {
  std::vector<std::string> ids;
  Wait_Until([&] { return !(ids = Find_Windows(desktop, title_regex)).empty(); }, timeout);
  return ids;
}

std::string Wait_For_Window(const Desktop& desktop, const std::string& title_regex,
                            std::chrono::milliseconds timeout) {
  std::vector<std::string> ids;
  if (Wait_Until([&] { return (ids = Find_Windows(desktop, title_regex)).size() == 1; }, timeout))
    return ids.front();
  std::fprintf(stderr, "%zu windows titled \"%s\" are shown\n", ids.size(), title_regex.c_str());
  return {};
}

Geometry Window_Geometry(const Desktop& desktop, const std::string& window) {
  Geometry geometry;
  std::istringstream shell(desktop.Run({"xdotool", "getwindowgeometry", "--shell", window}));
  for (std::string line; std::getline(shell, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") geometry.x = value;
    if (name == "Y") geometry.y = value;
    if (name == "WIDTH") geometry.width = value;
    if (name == "HEIGHT") geometry.height = value;
  }
  return geometry;
}

std::string Window_Property(const Desktop& desktop, const std::string& window,
                            const std::string& property) {
  std::string text = desktop.Run({"xprop", "-id", window, property});
  for (const char* separator : {" = ", ": "}) {
    const auto at = text.find(separator);
    if (at != std::string::npos && text.find("not found") == std::string::npos &&
        text.find("no such atom") == std::string::npos) {
      text = text.substr(at + std::strlen(separator));
      while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
      return text;
    }
  }
  return {};
}

Geometry Outer_Geometry(const Desktop& desktop, const std::string& window) {
  const std::string info = desktop.Run({"xwininfo", "-id", window});
  const auto number_after = [&](const std::string& label) {
    const auto at = info.find(label);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
  };
  int left = 0, right = 0, top = 0, bottom = 0;
  std::sscanf(Window_Property(desktop, window, "_NET_FRAME_EXTENTS").c_str(), "%d, %d, %d, %d",
              &left, &right, &top, &bottom);
  return {number_after("Absolute upper-left X:") - left,
          number_after("Absolute upper-left Y:") - top, number_after("  Width:") + left + right,
          number_after("  Height:") + top + bottom};
}

void Click(const Desktop& desktop, const std::string& window, int x, int y, int button) {
  desktop.Run({"xdotool", "mousemove", "--sync", "--window", window, std::to_string(x),
               std::to_string(y), "click", std::to_string(button)});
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
      const auto id = line.find("0x");
      if (id == std::string::npos || line.find("\": (") == std::string::npos ||
          line.find("trayer") != std::string::npos)
        continue;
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
  for (std::string id; std::getline(found, id);)
    if (!id.empty() && std::find(icons.begin(), icons.end(), id) == icons.end())
      windows.push_back(id);
  return windows;
}

}  // namespace program_test
