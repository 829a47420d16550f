#pragma once

// Drives the real programs the way a person would: a real X server, window manager
// and tray host, a copy of the program folder, and recording stand-ins first on PATH.

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace program_test {

using namespace std::chrono_literals;

/// Xvfb on a free display with openbox and trayer; every process ends with it.
class Desktop {
 public:
  /// compositor: also run xcompmgr, so window opacity takes effect.
  explicit Desktop(bool compositor = false);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// ":N"
  const std::string& Display() const { return m_display; }
  /// Runs a command on this display and returns its standard output ("" when it fails).
  std::string Run(const std::vector<std::string>& argv) const;
  /// Kills the X server, as when the session's X server goes away.
  void Kill_X_Server() const;

 private:
  std::string m_display;
  std::vector<pid_t> m_processes;
};

/// Stand-in programs in a folder put first on PATH: each appends its arguments to
/// <folder>/<name>.log, one per line, then a line "--", and exits 0.
class Stand_Ins {
 public:
  explicit Stand_Ins(std::initializer_list<std::string> names);
  ~Stand_Ins();
  Stand_Ins(const Stand_Ins&) = delete;
  Stand_Ins& operator=(const Stand_Ins&) = delete;

  const std::filesystem::path& Folder() const { return m_folder; }
  /// One entry per call, each the list of its arguments.
  std::vector<std::vector<std::string>> Calls(const std::string& name) const;

 private:
  std::filesystem::path m_folder;
};

/// A copy of the built program folder in a temporary folder.
class Program_Folder_Copy {
 public:
  Program_Folder_Copy();
  ~Program_Folder_Copy();
  Program_Folder_Copy(const Program_Folder_Copy&) = delete;
  Program_Folder_Copy& operator=(const Program_Folder_Copy&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  /// Removes every item file of countdown/ (the style and title folders stay).
  void Clear_Items() const;
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::filesystem::path m_path;
};

/// Writes a null sound-device configuration into the folder and gives the environment
/// entry that points the program's sound at it, so that no test plays sound.
std::string Null_Sound(const Program_Folder_Copy& folder);

struct Run_Options {
  std::filesystem::path working_directory = {};  ///< empty: the system's temporary folder
  std::vector<std::string> prefix = {};       ///< e.g. {"faketime", "-f", "@2026-01-01 10:00:00"}
  std::vector<std::string> environment = {};  ///< extra NAME=value entries
  const Stand_Ins* stand_ins = nullptr;       ///< put first on PATH
  /// Bytes a file of the program may grow to (0: no limit). Writes past it fail with an
  /// error, as on a full disk: SIGXFSZ is ignored, and that survives the exec.
  rlim_t file_size_limit = 0;
};

/// Makes this process the parent of the orphans among its descendants, so that a
/// program that one of its programs started detached can still be waited for.
void Adopt_Orphans();

/// A program started on a desktop; killed with SIGKILL if still running at the end.
class Running_Program {
 public:
  Running_Program(const Desktop& desktop, const std::filesystem::path& executable,
                  const Run_Options& options = {});
  /// The child of this process that runs `executable` and that one of its programs
  /// started (see Adopt_Orphans); null when none came within the timeout. Its output
  /// went where its starter's went, so Stdout and Stderr give "".
  static std::unique_ptr<Running_Program> Adopt(const std::filesystem::path& executable,
                                                std::chrono::milliseconds timeout = 30s);
  ~Running_Program();
  Running_Program(const Running_Program&) = delete;
  Running_Program& operator=(const Running_Program&) = delete;

  pid_t Pid() const { return m_pid; }
  /// True when it ended within the timeout; its exit status (or 128 + signal) in status.
  bool Wait_For_Exit(std::chrono::milliseconds timeout, int* status = nullptr);
  bool Running();
  void Signal(int signal) const;
  std::string Stdout() const;
  std::string Stderr() const;

 private:
  explicit Running_Program(pid_t child) : m_pid(child) {}

  pid_t m_pid = -1;
  int m_status = -1;
  std::filesystem::path m_output;  ///< empty for an adopted program
};

/// Polls until the condition holds; false when the timeout passed first.
bool Wait_Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s,
                std::chrono::milliseconds poll = 50ms);

/// Ids of the mapped windows whose title matches the regular expression exactly.
std::vector<std::string> Find_Windows(const Desktop& desktop, const std::string& title_regex);
/// Waits for at least one such window; its ids, or none after the timeout.
std::vector<std::string> Wait_For_Windows(const Desktop& desktop, const std::string& title_regex,
                                          std::chrono::milliseconds timeout = 30s);

/// Waits until exactly one such window is shown (a frame pair may show both of its
/// frames for a moment while it is built); its id, or "" after the timeout.
std::string Wait_For_Window(const Desktop& desktop, const std::string& title_regex,
                            std::chrono::milliseconds timeout = 30s);

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};
/// The window's outer position and inner size, as xdotool reports them.
Geometry Window_Geometry(const Desktop& desktop, const std::string& window);
/// The window's place and size with the window manager's frame around it, as the X
/// server has them now.
Geometry Outer_Geometry(const Desktop& desktop, const std::string& window);
/// xprop's value text of one property of a window ("" when it has none).
std::string Window_Property(const Desktop& desktop, const std::string& window,
                            const std::string& property);
/// Clicks at a point relative to the window's top-left corner.
void Click(const Desktop& desktop, const std::string& window, int x, int y, int button = 1);
/// The windows of the icons embedded in the tray host, as decimal ids.
std::vector<std::string> Tray_Icon_Windows(const Desktop& desktop);
int Tray_Icon_Count(const Desktop& desktop);
/// Visible top-level windows of a process, leaving out its tray icon.
std::vector<std::string> Visible_Windows_Of(const Desktop& desktop, pid_t pid);

}  // namespace program_test
