#pragma once

// Starting the programs a test needs, each in a process group of its own.

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// Our environment with DISPLAY, PATH (when path_front is given: it goes first) and the
/// extra NAME=value entries replaced or added.
std::vector<std::string> Child_Environment(const std::string& display,
                                           const std::string& path_front,
                                           const std::vector<std::string>& extra);

/// Starts a process in a group of its own; its output goes to the given files ("": nowhere).
/// file_size_limit: bytes a file may grow to (0: no limit); writes past it fail with an
/// error, as on a full disk: SIGXFSZ is ignored, and that survives the exec.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment,
            const std::filesystem::path& directory, const std::filesystem::path& out,
            const std::filesystem::path& err, rlim_t file_size_limit = 0);

/// Runs a command on a display and returns its standard output ("" when it fails).
std::string Run_On_Display(const std::string& display, const std::vector<std::string>& argv);

/// Kills the process and its group with SIGKILL, and waits for it.
void End_Group(pid_t pid);

}  // namespace testing_support
