#include <benchmark/benchmark.h>
#include <wx/defs.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ledpanel/dot_matrix_text.h"

// Every allocation of the process is counted, so a step that allocates shows up.
namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the right partner.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }

namespace {

class IdleScrollTimer : public ScrollTimer {
 public:
  void Start(int) override {}
  void Stop() override {}
};

void ScrollStep(benchmark::State& state) {
  IdleScrollTimer timer;
  DotMatrixText content(timer);
  content.SetFieldSize(110, 9);
  content.SetScrollSpeed(120);
  content.SetScrollDirection(static_cast<int>(state.range(0)));
  content.SetText("00/00/00 00:00:00", wxALIGN_CENTER);

  const long long before = g_allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(content.OnScrollTimer());
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_step"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(ScrollStep)
    ->ArgName("direction")
    ->Arg(ScrollDirUp)
    ->Arg(ScrollDirDown)
    ->Arg(ScrollDirLeft)
    ->Arg(ScrollDirRight);

BENCHMARK_MAIN();
