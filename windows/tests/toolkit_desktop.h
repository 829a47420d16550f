#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/program/program_harness.h"

namespace windows_test {

/// The desktop the in-process toolkit draws on (Xvfb, openbox, xcompmgr).
const program_test::Desktop& Test_Desktop();

/// Runs the toolkit's events for a while, or until the condition holds.
void Pump(std::chrono::milliseconds time);
bool Pump_Until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

/// Toolkit assertions raised since the last call; none may come from our code.
std::vector<std::string> Take_Assertions();

/// The X window of a mapped frame, found by its (unique) title.
std::string Window_Of(const std::string& title);

}  // namespace windows_test
