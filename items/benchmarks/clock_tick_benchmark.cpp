// One clock tick over 10,000 countdowns and 10,000 notifications without frames,
// against 20,000 readings of the local clock: the tick should cost little more than
// the one clock reading each item's time needs.
#include <benchmark/benchmark.h>

#include <memory>

#include "items/item_tables.h"
#include "items/schedule.h"
#include "platform/clock.h"

namespace {

constexpr int Items = 10000;

void Fill_Tables() {
  Make_Item_Tables();
  for (int i = 0; i < Items; ++i) {
    // Targets ahead, spread over years and days, each with a reminder lead and a snooze span.
    auto countdown = std::make_unique<Countdown_type>();
    countdown->names = "Countdown";
    countdown->y = 2100 + i % 50, countdown->m = i % 12, countdown->d = 1 + i % 28;
    countdown->h = i % 24, countdown->mins = i % 60, countdown->s = i % 60;
    countdown->remind_d = 1, countdown->snooze_mins = 5;
    Countdowns[static_cast<size_t>(i)] = std::move(countdown);
    auto notification = std::make_unique<Notification_type>();
    notification->name = "Notification";
    notification->y = 2100 + i % 50, notification->m = (i + 5) % 12, notification->d = 1 + i % 28;
    notification->remind_h = 2, notification->snooze_mins = 5;
    Notifications[static_cast<size_t>(i)] = std::move(notification);
  }
  Countdown_Count = Items;
  Notification_Count = Items;
}

void BM_Clock_Tick(benchmark::State& state) {
  Fill_Tables();
  for (auto _ : state) Run_Clock_Tick();
  Make_Item_Tables();
}
BENCHMARK(BM_Clock_Tick)->Unit(benchmark::kMicrosecond);

void BM_Local_Clock_Readings(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < 2 * Items; ++i) benchmark::DoNotOptimize(platform::Read_Local_Time());
}
BENCHMARK(BM_Local_Clock_Readings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
