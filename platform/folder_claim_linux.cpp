#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/folder_claim.h"

namespace platform {

// An flock on the folder itself: it needs only read access, follows the folder's
// inode rather than its path, and unlike a record lock it is not dropped when some
// other descriptor of the folder (a listing) is closed.
Folder_Claim::Folder_Claim(const std::string& folder)
    : m_fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (m_fd < 0) return;
  int result = 0;
  while ((result = flock(m_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return;
  m_held_elsewhere = errno == EWOULDBLOCK;
  close(m_fd);
  m_fd = -1;
}

Folder_Claim::~Folder_Claim() {
  if (m_fd >= 0) close(m_fd);
}

}  // namespace platform
