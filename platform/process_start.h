#pragma once

#include <string>
#include <vector>

namespace platform {

/// Starts a program with these arguments and returns without waiting for it; it is
/// never left as a zombie. A program name without "/" is looked up on PATH. Never
/// goes through a shell. False when it could not be started.
bool Start_Detached(const std::string& program, const std::vector<std::string>& arguments);

/// Runs a program (looked up on PATH) to its end and gives what it wrote to standard
/// output; empty when it could not be run.
std::string Run_For_Output(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace platform
