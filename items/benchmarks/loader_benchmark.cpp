// Loading 10,000 item files against reading the same bytes with plain reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "items/item_tables.h"
#include "items/loader.h"
#include "platform/folder_listing.h"
#include "tests/support/temp_folder.h"

namespace {

// The number of countdown files written and loaded.
constexpr int Item_Files = 10000;

// One folder of countdown files, made once for both benchmarks.
const testing_support::Temp_Folder& Item_Folder() {
  // Static, so the folder and its files last across both benchmarks and every iteration.
  static const testing_support::Temp_Folder folder;
  static const bool made = [] {
    // Each file has a name line followed by 43 number lines (2 × 37 through 44 × 37), with CRLF
    // endings.
    std::string text = "A countdown\r\n";
    for (int line = 2; line <= 44; ++line) text += std::to_string(line * 37) + "\r\n";
    for (int i = 0; i < Item_Files; ++i)
      testing_support::Write_File(folder.Path() / "countdown" / (std::to_string(i) + ".cdw"), text);
    return true;
  }();
  (void)made;
  return folder;
}

void Load_Item_Folder(benchmark::State& state) {
  // Load_Items is given "/countdown" as in App_Main. For this scope the working directory is the
  // temp folder.
  const testing_support::Working_Directory here(Item_Folder().Path());
  for (auto _ : state) {
    // The tables are emptied before each load, so every iteration loads all 10,000 files into
    // empty tables.
    Make_Item_Tables();
    Load_Items("/countdown");
    benchmark::DoNotOptimize(Countdown_Count);
  }
  // Emptied afterwards too, so later benchmarks do not start with loaded items.
  Make_Item_Tables();
}

void Read_Same_Bytes(benchmark::State& state) {
  const std::string folder = (Item_Folder().Path() / "countdown").string();
  // 64 KiB is far larger than one file, so each file takes one read plus the read that returns
  // zero.
  char buffer[65536];
  for (auto _ : state) {
    size_t total = 0;
    for (const std::string& name : platform::List_Folder(folder)) {
      const int fd = open((folder + "/" + name).c_str(), O_RDONLY);
      // The loop stops on 0 at end of file or on -1 from a failed read.
      for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        total += static_cast<size_t>(got);
      close(fd);
    }
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(Load_Item_Folder)->Unit(benchmark::kMillisecond);
BENCHMARK(Read_Same_Bytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
