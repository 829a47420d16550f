#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/program/desktop_suite.h"
#include "tests/program/program_harness.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

/// A timer file without a style of its own, so it has no frames and only its finish shows.
std::string Timer_File(const std::string& name, int start, int action, const std::string& url) {
  // Seventeen lines, each ending in "\r\n", the last included. Start is the seventh line, and url
  // and action are the last two. Timer_File("Tea", 0, 2, "u") therefore ends with "u\r\n2\r\n".
  std::string text;
  for (const std::string& line :
       {name, std::string("100"), std::string("100"), std::string("255"), std::string("0"),
        std::string("9999"), std::to_string(start), std::string("0"), std::string("2020"),
        std::string("0"), std::string("1"), std::string("0"), std::string("0"), std::string("0"),
        std::string("Pour it"), url, std::to_string(action)})
    text += line + "\r\n";
  return text;
}

class Timing_Program : public Tockward_Suite {
 protected:
  /// Runs the program with one timer and a recording xdg-open first on PATH.
  void Run_With_Timer(int action, const std::string& url) {
    // The file is written before the program starts, so it is present when the program loads the
    // countdown folder.
    folder.Write("countdown/0.sdw", Timer_File("Tea", 0, action, url));
    Start_Tockward({.stand_ins = &stand_ins});
  }
  // One inner vector per recorded call, holding that call's arguments in order.
  std::vector<std::vector<std::string>> Opened() const { return stand_ins.Calls("xdg-open"); }
  // False when no call was recorded before Wait_Until gave up.
  bool Wait_For_One_Opening() const {
    return Wait_Until([&] { return !Opened().empty(); });
  }

  Stand_Ins stand_ins{"xdg-open"};
};

// Action 0 with a start of 0: the alert window must appear exactly once and the opener must never
// be called.
TEST_F(Timing_Program, a_timer_of_zero_opens_its_run_down_alert_once_without_being_started) {
  Run_With_Timer(0, "");
  EXPECT_EQ(Wait_For_Windows(*desktop, "Stopwatch : Tea").size(), 1u) << tockward->Stderr();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // four more clock ticks
  // Still exactly one window after further ticks, so the alert is not raised again on each tick.
  EXPECT_EQ(Find_Windows(*desktop, "Stopwatch : Tea").size(), 1u);
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(tockward->Running()) << tockward->Stderr();
}

TEST_F(Timing_Program, a_hostile_url_reaches_the_opener_as_one_argument_and_no_shell_runs_it) {
  const fs::path marker = folder.Path() / "x";
  // The URL holds a space, a semicolon and a command substitution. If a shell evaluated it, the
  // marker file would appear in the program folder, and the space would split it into two
  // arguments.
  const std::string url = "https://example.invalid/a b;$(touch " + marker.string() + ")";
  Run_With_Timer(2, url);
  ASSERT_TRUE(Wait_For_One_Opening()) << tockward->Stderr();
  // Exactly one call with exactly one argument, equal byte for byte to the stored URL.
  EXPECT_EQ(Opened(), (std::vector<std::vector<std::string>>{{url}}));
  EXPECT_EQ(Wait_For_Windows(*desktop, "Tea").size(), 1u);  // the finish message
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // After another second there is still only one call, so the opening is not repeated.
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(Timing_Program, a_relative_file_with_an_anchor_is_opened_as_its_file_address) {
  folder.Write("notes.txt", "notes\n");
  Run_With_Timer(3, "notes.txt#part2");
  ASSERT_TRUE(Wait_For_One_Opening()) << tockward->Stderr();
  const std::string program_folder = fs::canonical(folder.Path()).string();
  EXPECT_EQ(
      Opened(),
      (std::vector<std::vector<std::string>>{{"file://" + program_folder + "/notes.txt#part2"}}));
}

}  // namespace
