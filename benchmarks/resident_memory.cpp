// Resident memory of Tockward running the demo folder ÷ that of an empty toolkit
// frame program, both on the same fresh desktop, measured once they have settled.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "tests/program/program_harness.h"

namespace {

using namespace program_test;

long Resident_Kilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Both run without the toolkit's GL driver, which Tockward turns off for itself.
long Settled_Resident_Kilobytes(const Desktop& desktop, const std::filesystem::path& program) {
  Running_Program running(desktop, program, {.environment = {"GDK_GL=disable"}});
  std::this_thread::sleep_for(8s);
  return Resident_Kilobytes(running.Pid());
}

}  // namespace

int main() {
  const Desktop desktop;
  const Program_Folder_Copy folder;
  const long tockward = Settled_Resident_Kilobytes(desktop, folder.Path() / "Tockward");
  const long empty = Settled_Resident_Kilobytes(
      desktop, std::filesystem::canonical("/proc/self/exe").parent_path() / "empty_frame");
  if (tockward == 0 || empty == 0) return 1;
  std::printf("Tockward with the demo %ld KiB / empty toolkit frame %ld KiB = %.2f (goal <= 1.5)\n",
              tockward, empty, static_cast<double>(tockward) / static_cast<double>(empty));
  return 0;
}
