#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace program_test {

/// The names that files get by a rename into a folder, in the order the renames came:
/// what a save shows when it puts each new file in place, finer than any file time.
class Renames_Into {
 public:
  explicit Renames_Into(const std::filesystem::path& folder);
  ~Renames_Into();
  Renames_Into(const Renames_Into&) = delete;
  Renames_Into& operator=(const Renames_Into&) = delete;

  /// Every name so far, oldest first.
  std::vector<std::string> Names();

 private:
  int m_fd = -1;
  std::vector<std::string> m_names;
};

}  // namespace program_test
