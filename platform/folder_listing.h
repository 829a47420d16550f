#pragma once

#include <string>
#include <vector>

namespace platform {

/// Entry names of a folder in the file system's own order ("." and ".." left out).
/// A folder that cannot be opened lists nothing. Both programs list through this,
/// so an item's index is the same in both.
std::vector<std::string> List_Folder(const std::string& folder);

}  // namespace platform
