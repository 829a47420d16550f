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

#include "tests/support/desktop.h"
#include "tests/support/desktop_windows.h"
#include "tests/support/temp_folder.h"

namespace program_test {

// The desktop and its windows, as the unit tests that draw see them too.
using namespace testing_support;

/// Stand-in programs in a folder put first on PATH: each appends its arguments to
/// <folder>/<name>.log, one per line, then a line "--", and exits 0.
class Stand_Ins {
 public:
  explicit Stand_Ins(std::initializer_list<std::string> names);

  const std::filesystem::path& Folder() const { return m_folder.Path(); }
  /// One entry per call, each the list of its arguments.
  std::vector<std::vector<std::string>> Calls(const std::string& name) const;

 private:
  Temp_Folder m_folder{"tockward-stand-ins"};
};

/// A copy of the built program folder in a temporary folder.
class Program_Folder_Copy {
 public:
  Program_Folder_Copy();

  const std::filesystem::path& Path() const { return m_folder.Path(); }
  /// Removes every item file of countdown/ (the style and title folders stay).
  void Clear_Items() const;
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  Temp_Folder m_folder{"tockward-program"};
};

/// Writes a null sound-device configuration into the folder and gives the environment
/// entry that points the program's sound at it, so that no test plays sound.
std::string Null_Sound(const std::filesystem::path& folder);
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

/// Each thread of a process: its name, its state and where in the kernel it waits, which
/// tells a program stuck in a call from one idle in its event loop.
std::string Thread_States(pid_t pid);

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
  /// The peak resident memory of the ended program, in KiB; 0 while it runs.
  long Peak_Resident_Kilobytes() const { return m_peak_resident_kilobytes; }
  void Signal(int signal) const;
  std::string Stdout() const;
  std::string Stderr() const;

 private:
  explicit Running_Program(pid_t child) : m_pid(child) {}

  pid_t m_pid = -1;
  int m_status = -1;
  long m_peak_resident_kilobytes = 0;
  std::unique_ptr<Temp_Folder> m_output;  ///< none for an adopted program
};

/// Starts the folder's Tockward with the options and its sound on a null device.
std::unique_ptr<Running_Program> Start_Tockward(const Desktop& desktop,
                                                const Program_Folder_Copy& folder,
                                                Run_Options options = {});

/// The windows of the icons embedded in the tray host, as decimal ids.
std::vector<std::string> Tray_Icon_Windows(const Desktop& desktop);
int Tray_Icon_Count(const Desktop& desktop);
/// Visible top-level windows of a process, leaving out its tray icon.
std::vector<std::string> Visible_Windows_Of(const Desktop& desktop, pid_t pid);

}  // namespace program_test
