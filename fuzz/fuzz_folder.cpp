#include "fuzz/fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

const fs::path& Fuzz_Folder() {
  static const fs::path folder = [] {
    // Memory-backed when the machine has it: the file work dominates each run.
    const fs::path base = access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tockward-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::error_code ignored; fs::remove_all(Fuzz_Folder(), ignored); });
    return fs::path(pattern);
  }();
  return folder;
}

void Empty_Fuzz_Folder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Fuzz_Folder(), ignored)) fs::remove_all(entry.path(), ignored);
}

void Write_Fuzzed_Files(FuzzedDataProvider& input, const fs::path& folder,
                        std::initializer_list<const char*> endings) {
  const std::vector<const char*> tags(endings);
  fs::create_directories(folder);
  for (int file = 0; file < 32 && input.remaining_bytes() > 0; ++file) {
    std::string name = input.ConsumeRandomLengthString(12);
    std::erase(name, '/');
    std::erase(name, '\0');
    if (input.ConsumeBool()) name += tags[input.ConsumeIntegralInRange<size_t>(0, tags.size() - 1)];
    if (name.empty() || name == "." || name == "..") continue;
    const fs::path path = folder / name;
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
      std::error_code ignored;
      fs::create_directory(path, ignored);
      continue;
    }
    const std::string bytes = input.ConsumeRandomLengthString(4096);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}
