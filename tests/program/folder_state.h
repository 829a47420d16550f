#pragma once

// What a folder holds, to tell afterwards which of its entries a run changed.

#include <filesystem>
#include <map>
#include <string>

namespace program_test {

/// A file's bytes, a link's target, or for a file this process cannot read its size and time.
struct Entry_State {
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::string content;
  bool operator==(const Entry_State&) const = default;
};
/// Every entry under the folder, by its path relative to the folder.
using Folder_State = std::map<std::string, Entry_State>;

Folder_State State_Of(const std::filesystem::path& root);

}  // namespace program_test
