/*
 * Tests how targets become commands and how programs are started. Shell_Command_For chooses
 * between running an executable file itself and passing the target to xdg-open. The desktop
 * opener, Start_Detached and Run_For_Output pass each argument as its own string, with no shell
 * between. Desktop_Opener puts recording scripts first on PATH, so each start writes its arguments
 * to a log the test reads. Has_Unreaped_Children and Wait_For_File check that started programs ran
 * and left no children behind.
 */
#include "platform/shell_opener.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/process_start.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Shell_Command;
using platform::Shell_Command_For;
using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

TEST(Shell_Command_For, starts_executables_directly_and_hands_the_rest_to_xdg_open_whole) {
  // Stands in for the executable check, so the table needs no real files.
  const auto only_tool_is_executable = [](const std::string& path) {
    return path == "/opt/tool" || path == "/home/Jos\xC3\xA9/run";
  };
  const struct {
    std::string target;
    Shell_Command expected;
  } cases[] = {
      {"file:/opt/tool", {"/opt/tool", {}}},
      {"FILE:/opt/tool#ignored", {"/opt/tool", {}}},
      {"file:/home/me/notes.txt#part2", {"xdg-open", {"file:///home/me/notes.txt#part2"}}},
      {"file:/home/me/a b%.txt", {"xdg-open", {"file:///home/me/a%20b%25.txt"}}},
      {"file:/home/me", {"xdg-open", {"file:///home/me"}}},
      // a file name's bytes as they are, UTF-8 or not
      {"file:/home/Jos\xC3\xA9/M\xC3\xBCller.txt#\xC3\xA9",
       {"xdg-open", {"file:///home/Jos%C3%A9/M%C3%BCller.txt#\xC3\xA9"}}},
      {"file:/home/caf\xE9", {"xdg-open", {"file:///home/caf%E9"}}},
      {"file:/home/Jos\xC3\xA9/run", {"/home/Jos\xC3\xA9/run", {}}},
      {"file:///already/an/address", {"xdg-open", {"file:///already/an/address"}}},
      {"https://example.invalid/a b;$(touch /tmp/x)",
       {"xdg-open", {"https://example.invalid/a b;$(touch /tmp/x)"}}},
      {"http:help.html#part2", {"xdg-open", {"http:help.html#part2"}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shell_Command_For(c.target, only_tool_is_executable), c.expected) << c.target;
}

TEST(Shell_Opener, the_default_opens_nothing) {
  platform::Shell_Opener_Seam().Install(nullptr);
  EXPECT_NE(&platform::Current_Shell_Opener(), &platform::Desktop_Shell_Opener());
}

/// Every child of this process that has ended and not been reaped.
bool Has_Unreaped_Children() {
  int status = 0;
  // waitpid fails with ECHILD only when this process has no children at all. So this is true while
  // any child exists, running or ended, and a child that has ended is reaped by the call.
  return waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
}

// A started program may wait long for a core on a busy machine.
bool Wait_For_File(const std::filesystem::path& path) {
  // Polls every 10 ms for up to 3000 rounds, about 30 seconds.
  for (int i = 0; i < 3000 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return std::filesystem::exists(path);
}

/// A recording xdg-open first on PATH, so nothing reaches the real desktop.
class Desktop_Opener : public testing::Test {
 protected:
  void SetUp() override {
    Record_Script("xdg-open", "xdg-open.log");
    previous_path = std::getenv("PATH");
    // Prepending the folder makes its scripts be found before any program of the same name
    // elsewhere on PATH.
    setenv("PATH", (folder.Path().string() + ":" + previous_path).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", previous_path.c_str(), 1); }

  /// A script that writes its argument count and each argument on a line, then "done".
  std::string Record_Script(const std::string& name, const std::string& log) {
    const std::string path = folder / name;
    // The log is written under a .part name and then renamed, so Wait_For_File sees it only once
    // it is complete.
    Write_File(path, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
                         (folder / log) + ".part'\nmv '" + (folder / log) + ".part' '" +
                         (folder / log) + "'\n");
    chmod(path.c_str(), 0755);
    return path;
  }

  Temp_Folder folder;
  std::string previous_path;
};

TEST_F(Desktop_Opener, hands_a_hostile_url_to_xdg_open_as_one_argument_without_a_shell) {
  const std::string marker = folder / "touched";
  // A shell parsing this URL would run the touch and create the marker; the log's first line, 1,
  // shows the whole URL arrived as one argument.
  platform::Desktop_Shell_Opener().Open("https://example.invalid/a b;$(touch " + marker + ")");
  ASSERT_TRUE(Wait_For_File(folder / "xdg-open.log"));
  EXPECT_EQ(Read_File(folder / "xdg-open.log"),
            "1\nhttps://example.invalid/a b;$(touch " + marker + ")\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_FALSE(Has_Unreaped_Children());
}

TEST_F(Desktop_Opener, starts_an_executable_file_itself_with_no_arguments) {
  const std::string program = Record_Script("tool with space", "tool.log");
  // The script's name has a space and the target carries a fragment. The log's 0 shows the script
  // ran with no arguments, and the absent xdg-open log shows the target never went to xdg-open.
  platform::Desktop_Shell_Opener().Open("file:" + program + "#anchor");
  ASSERT_TRUE(Wait_For_File(folder / "tool.log"));
  EXPECT_EQ(Read_File(folder / "tool.log"), "0\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "xdg-open.log"));
  EXPECT_FALSE(Has_Unreaped_Children());
}

TEST_F(Desktop_Opener, opens_a_plain_file_as_its_file_address) {
  Write_File(folder / "notes.txt", "notes");
  platform::Desktop_Shell_Opener().Open("file:" + (folder / "notes.txt") + "#part2");
  ASSERT_TRUE(Wait_For_File(folder / "xdg-open.log"));
  // The expected address holds the raw path, so it matches only while the temporary folder's path
  // needs no percent-encoding.
  EXPECT_EQ(Read_File(folder / "xdg-open.log"), "1\nfile://" + (folder / "notes.txt") + "#part2\n");
}

TEST(Start_Detached, returns_before_the_program_ends_and_leaves_no_zombie) {
  Temp_Folder folder;
  const std::string done = folder / "done";
  // The shell is still sleeping when the checks below run, so finding no child shows it is not a
  // child of this process.
  ASSERT_TRUE(platform::Start_Detached("sh", {"-c", "sleep 0.3; touch '" + done + "'"}));
  EXPECT_FALSE(std::filesystem::exists(done));
  EXPECT_FALSE(Has_Unreaped_Children());
  EXPECT_TRUE(Wait_For_File(done));
  EXPECT_FALSE(platform::Start_Detached("no-such-program-anywhere", {}));
}

// Ending the starter's process group, as a launcher does when the starter ends, must
// not reach the started program: it has its own session, and runs, once started.
TEST(Start_Detached, the_program_runs_in_its_own_session_when_it_returns) {
  // The marker is sleep's argument and contains this process's id, so only the program started
  // here matches it in /proc.
  const std::string marker = "7.0" + std::to_string(getpid());
  ASSERT_TRUE(platform::Start_Detached("sleep", {marker}));
  pid_t started = -1;
  for (const auto& process : std::filesystem::directory_iterator("/proc")) {
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string command = Read_File(process.path() / "cmdline");
    // Arguments in a cmdline file are separated by NUL bytes, so bracketing the marker with NULs
    // matches it only as a whole argument.
    if (command.find(std::string(1, '\0') + marker + std::string(1, '\0')) != std::string::npos)
      started = std::stoi(name);
  }
  ASSERT_GT(started, 0) << "the program had not run yet";
  EXPECT_NE(getsid(started), getsid(0));
  // A process whose session id equals its own id leads its own session.
  EXPECT_EQ(getsid(started), started);
  kill(started, SIGKILL);
}

TEST(Run_For_Output, gives_the_programs_standard_output) {
  // printf applies "%s|" to each argument, so the space and $(x) arrive untouched.
  EXPECT_EQ(platform::Run_For_Output("printf", {"%s|", "a b", "$(x)"}), "a b|$(x)|");
  EXPECT_EQ(platform::Run_For_Output("no-such-program-anywhere", {}), "");
}

}  // namespace
