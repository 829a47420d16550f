#pragma once

#include <string>

namespace platform {

/// This process's claim on a folder: while it lives, every other claim on the same
/// folder fails, by whichever path it is reached. The kernel holds it for the open
/// folder, so a holder that is killed leaves nothing behind; the programs this process
/// starts do not inherit it, and nothing is written into the folder.
class Folder_Claim {
 public:
  explicit Folder_Claim(const std::string& folder);
  ~Folder_Claim();
  Folder_Claim(const Folder_Claim&) = delete;
  Folder_Claim& operator=(const Folder_Claim&) = delete;

  /// True only when another claim holds the folder. A folder that cannot be claimed for
  /// any other reason (no read permission, a file system without locks) is not held.
  bool Held_Elsewhere() const { return m_held_elsewhere; }

 private:
  int m_fd = -1;
  bool m_held_elsewhere = false;
};

}  // namespace platform
