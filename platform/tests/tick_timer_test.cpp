#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/manual_tick_timer.h"
#include "platform/monotonic_tick_timer.h"

namespace {

using platform::Manual_Tick_Timers;
using platform::MAX_TICK_TIMERS;
using platform::Start_Tick_Timer;

class Tick_Timers : public testing::Test {
 protected:
  Manual_Tick_Timers source;
  platform::Scoped_Install<platform::Tick_Timer_Source> installed{
      platform::Tick_Timer_Source_Seam(), source};
};

TEST_F(Tick_Timers, count_from_their_own_start_and_reading_does_not_reset) {
  auto first = Start_Tick_Timer();
  source.Advance(5);
  auto second = Start_Tick_Timer();
  source.Advance(3);
  EXPECT_EQ(first->Count(), 8);
  EXPECT_EQ(first->Count(), 8);
  EXPECT_EQ(second->Count(), 3);
}

TEST_F(Tick_Timers, a_start_beyond_sixteen_gets_none_until_one_is_dropped) {
  std::vector<std::unique_ptr<platform::TickTimer>> running;
  for (int i = 0; i < MAX_TICK_TIMERS; ++i) running.push_back(Start_Tick_Timer());
  for (const auto& timer : running) ASSERT_NE(timer, nullptr);
  EXPECT_EQ(Start_Tick_Timer(), nullptr);
  EXPECT_EQ(platform::Running_Tick_Timers(), MAX_TICK_TIMERS);

  running.front().reset();
  EXPECT_EQ(source.Running(), MAX_TICK_TIMERS - 1);
  EXPECT_NE(Start_Tick_Timer(), nullptr);
}

TEST(Tick_Timer_Source, none_installed_gives_no_timer) {
  platform::Tick_Timer_Source_Seam().Install(nullptr);
  EXPECT_EQ(Start_Tick_Timer(), nullptr);
  EXPECT_EQ(platform::Running_Tick_Timers(), 0);
}

using Clock = std::chrono::steady_clock;

int Whole_Periods(Clock::duration span) {
  return static_cast<int>(
      std::chrono::floor<std::chrono::duration<long long, std::ratio<1, 10>>>(span).count());
}

/// A real timer's count, with the periods that surely passed and those that may have passed
/// between its start and the reading: a test descheduled for a while reads a higher count.
struct Bounded_Count {
  int count = 0;
  int at_least = 0;
  int at_most = 0;
};

struct Started_Timer {
  Clock::time_point not_before = Clock::now();
  std::unique_ptr<platform::TickTimer> timer = platform::Monotonic_Tick_Timers().Start();
  Clock::time_point not_after = Clock::now();

  Bounded_Count Read() const {
    const Clock::time_point reading_from = Clock::now();
    const int count = timer->Count();
    return {count, Whole_Periods(reading_from - not_after),
            Whole_Periods(Clock::now() - not_before)};
  }
};

void Expect_Within_Bounds(const Bounded_Count& read, const char* what) {
  EXPECT_GE(read.count, read.at_least) << what;
  EXPECT_LE(read.count, read.at_most) << what;
}

// The one test that waits: the real timer counts whole periods of the clock, with
// nothing to run meanwhile, and a busy spell loses none of them.
TEST(Monotonic_Tick_Timer, counts_the_whole_periods_since_its_start) {
  const Started_Timer first;
  ASSERT_NE(first.timer, nullptr);
  Expect_Within_Bounds(first.Read(), "at its start");
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  const Bounded_Count later = first.Read();
  Expect_Within_Bounds(later, "350 ms on");
  EXPECT_GE(later.count, 3);

  const Started_Timer second;
  Expect_Within_Bounds(second.Read(), "each counts from its own start");
  EXPECT_GE(first.Read().count, later.count) << "reading does not reset it";
}

}  // namespace
