/*
 * Snapshots a folder tree as a map from each relative path to its entry type and content, so that
 * two snapshots taken around a run can be compared entry by entry.
 */
#include "tests/program/folder_state.h"

#include <fstream>
#include <iterator>

namespace program_test {

namespace fs = std::filesystem;

Folder_State State_Of(const fs::path& root) {
  Folder_State state;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    // symlink_status keeps a link as its own entry rather than following it; directories and other
    // types keep empty content.
    Entry_State entry{it->symlink_status().type(), {}};
    if (entry.type == fs::file_type::symlink) {
      entry.content = fs::read_symlink(it->path()).string();
    } else if (entry.type == fs::file_type::regular) {
      std::ifstream in(it->path(), std::ios::binary);
      if (in)
        entry.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      else
        entry.content = "unreadable, " + std::to_string(it->file_size()) + " bytes, written " +
                        std::to_string(it->last_write_time().time_since_epoch().count());
    }
    state[fs::relative(it->path(), root).string()] = std::move(entry);
  }
  return state;
}

}  // namespace program_test
