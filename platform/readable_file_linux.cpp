#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "readable_file.h"

namespace platform {
namespace {

// O_NONBLOCK so a FIFO named like an item cannot hang start-up.
int Open_Regular(const std::string& path, struct stat& info) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool Is_Readable_File(const std::string& path) {
  struct stat info {};
  const int fd = Open_Regular(path, info);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool Read_Readable_File(const std::string& path, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  const int fd = Open_Regular(path, info);
  if (fd < 0) return false;
  // The size is a hint only: the file may change while it is read.
  bytes.resize(static_cast<size_t>(info.st_size) + 1);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      close(fd);
      bytes.clear();
      return false;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  close(fd);
  bytes.resize(filled);
  return true;
}

}  // namespace platform
