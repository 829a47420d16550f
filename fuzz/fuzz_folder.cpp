#include "fuzz/fuzz_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path Make_Fuzz_Folder() {
  // Memory-backed when the machine has it: the file work dominates each run.
  const fs::path base =
      access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "tockward-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return fs::path(pattern);
}

void Remove_Fuzz_Folder() {
  std::error_code ignored;
  fs::remove_all(Fuzz_Folder(), ignored);
}

}  // namespace

const fs::path& Fuzz_Folder() {
  static const fs::path folder = Make_Fuzz_Folder();
  // Registered once the path exists, so it runs before the path is destroyed.
  static const bool removed_at_exit = std::atexit(Remove_Fuzz_Folder) == 0;
  (void)removed_at_exit;
  return folder;
}

std::string Fuzzed_Name(FuzzedDataProvider& input, size_t most) {
  std::string name = input.ConsumeRandomLengthString(most);
  std::erase(name, '/');
  std::erase(name, '\0');
  return name;
}

// Plain system calls: a stream would allocate and fill a buffer for every file.
void Fuzzed_Files::Write(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  m_made.push_back(path.string());
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  close(fd);
}

void Fuzzed_Files::Write_From(FuzzedDataProvider& input, const fs::path& folder,
                              std::initializer_list<const char*> endings, int most_files) {
  const std::vector<const char*> tags(endings);
  for (int file = 0; file < most_files && input.remaining_bytes() > 0; ++file) {
    std::string name = Fuzzed_Name(input, 12);
    if (input.ConsumeBool()) name += tags[input.ConsumeIntegralInRange<size_t>(0, tags.size() - 1)];
    if (name.empty() || name == "." || name == "..") continue;
    const fs::path path = folder / name;
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
      if (mkdir(path.c_str(), 0755) == 0) m_made.push_back(path.string());
      continue;
    }
    Write(path, input.ConsumeRandomLengthString(4096));
  }
}

void Fuzzed_Files::Remove_All() {
  // Folders made from the input stay empty, so they go with rmdir.
  for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
    if (unlink(made->c_str()) != 0 && errno == EISDIR) rmdir(made->c_str());
  m_made.clear();
}
