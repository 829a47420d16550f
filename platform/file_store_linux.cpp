#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/file_store.h"

namespace platform {
namespace {

/// A path through a symbolic link names the file the link points to, so the link stays.
std::string Resolved(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : path;
}

std::string Folder_Of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name_Of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Write_All(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t got = write(fd, bytes.data() + written, bytes.size() - written);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    written += static_cast<size_t>(got);
  }
  return true;
}

/// Opens a new file beside the target. Its extension "tmp" is no item tag, so one
/// left behind by a crash is never loaded.
int Create_Temporary(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> serial{0};
  const std::string stem =
      Folder_Of(target) + "/." + Name_Of(target) + "." + std::to_string(getpid()) + "-";
  for (;;) {
    temporary = stem + std::to_string(serial++) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

/// A file, or a link, as an item may be; false when there is nothing of the name.
bool Is_File_Entry(const std::string& path, bool& exists) {
  struct stat entry {};
  exists = lstat(path.c_str(), &entry) == 0;
  return exists && (S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode));
}

/// The file that a replace of the path writes: the path, or the file its link leads
/// to. Nothing when that must stay as it is.
std::optional<std::string> Writable_Target(const std::string& path, struct stat& old,
                                           bool& exists) {
  const std::string target = Resolved(path);
  exists = stat(target.c_str(), &old) == 0;
  // A link that leads to no file was never loaded as an item: it stays the user's.
  struct stat link {};
  if (!exists && lstat(target.c_str(), &link) == 0) return std::nullopt;
  // Only the user makes an item read-only, and a rename would get past that (also
  // for root, whom the permission bits do not stop): leave such a file alone.
  if (exists &&
      (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
    return std::nullopt;
  return target;
}

class Disk_Store final : public File_Store {
 public:
  bool Replace(const std::string& path, const std::string& bytes) override {
    struct stat old {};
    bool exists = false;
    const std::optional<std::string> target = Writable_Target(path, old, exists);
    if (!target) return false;

    std::string temporary;
    const int fd = Create_Temporary(*target, temporary);
    if (fd < 0) return false;
    bool written = Write_All(fd, bytes);
    if (written && exists) written = fchmod(fd, old.st_mode & 07777) == 0;
    written = (close(fd) == 0) && written;
    if (written && rename(temporary.c_str(), target->c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
  }

  bool Exchange(const std::string& from, const std::string& to) override {
    bool from_exists = false, to_exists = false;
    if (!Is_File_Entry(from, from_exists)) return false;
    if (Is_File_Entry(to, to_exists))
      return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    return !to_exists &&
           renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
  }

  void Sync(const std::string& folder) override {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    syncfs(fd);  // the replaced files' data, wherever their names now point
    fsync(fd);   // and the renames themselves
    close(fd);
  }
};

Disk_Store Disk;
File_Store* Installed = &Disk;

}  // namespace

File_Store& Current_File_Store() { return *Installed; }

void Set_File_Store(File_Store* store) { Installed = store ? store : &Disk; }

File_Store& Disk_File_Store() { return Disk; }

}  // namespace platform
