#include "platform/exit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

namespace {

// Each case runs in a child of its own, so the test runner keeps its own signal handling.
TEST(exit_signals, each_only_reaches_the_pipe_and_the_program_lives_on) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    EXPECT_EXIT(
        {
          const int fd = platform::Catch_Exit_Signals();
          if (fd < 0) std::exit(2);
          if (platform::Take_Exit_Signals(fd)) std::exit(3);  // nothing came yet
          raise(signal);
          raise(signal);  // a second one while the first waits changes nothing
          if (!platform::Take_Exit_Signals(fd)) std::exit(4);
          std::exit(platform::Take_Exit_Signals(fd) ? 5 : 0);  // taken once
        },
        testing::ExitedWithCode(0), "")
        << strsignal(signal);
}

}  // namespace
