#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/file_store.h"
#include "platform/folder_listing.h"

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

constexpr std::string_view TEMPORARY_END = ".tmp";

/// Opens a new file beside the target, named ".<target>.<pid>-<serial>.tmp": the
/// extension "tmp" is no item tag, so one left behind by a crash is never loaded,
/// and the writer's pid tells a later start whether it is left behind.
int Create_Temporary(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> serial{0};
  const std::string stem =
      Folder_Of(target) + "/." + Name_Of(target) + "." + std::to_string(getpid()) + "-";
  for (;;) {
    temporary = stem + std::to_string(serial++) + std::string(TEMPORARY_END);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

bool All_Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// What the name of a temporary tells: the file it was written for, its writer, and
/// whether it has the serial that Create_Temporary adds or the earlier form without.
struct Temporary_Name {
  std::string_view target;
  pid_t writer = 0;
  bool serial = false;
};

/// ".<target>.<pid>-<serial>.tmp", or the earlier ".<target>.<pid>.tmp"; nothing for
/// other names.
std::optional<Temporary_Name> Temporary_Name_Of(std::string_view name) {
  if (name.size() <= TEMPORARY_END.size() || name[0] != '.' || !name.ends_with(TEMPORARY_END))
    return std::nullopt;
  name.remove_prefix(1);
  name.remove_suffix(TEMPORARY_END.size());
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  Temporary_Name temporary{.target = name.substr(0, dot)};
  std::string_view digits = name.substr(dot + 1);
  if (const size_t dash = digits.rfind('-'); dash != std::string_view::npos) {
    if (!All_Digits(digits.substr(dash + 1))) return std::nullopt;
    digits = digits.substr(0, dash);
    temporary.serial = true;
  }
  if (!All_Digits(digits) ||
      std::from_chars(digits.data(), digits.data() + digits.size(), temporary.writer).ec !=
          std::errc() ||
      temporary.writer <= 0)
    return std::nullopt;
  return temporary;
}

bool Is_Running(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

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

/// The bytes in a new file beside the file the path names, with its permissions;
/// synced to the disk when asked.
std::optional<Staged_File> Write_Beside(const std::string& path, const std::string& bytes,
                                        bool synced) {
  struct stat old {};
  bool exists = false;
  const std::optional<std::string> target = Writable_Target(path, old, exists);
  if (!target) return std::nullopt;

  Staged_File staged{.temporary = {}, .target = *target};
  const int fd = Create_Temporary(*target, staged.temporary);
  if (fd < 0) return std::nullopt;
  bool written = Write_All(fd, bytes);
  if (written && exists) written = fchmod(fd, old.st_mode & 07777) == 0;
  if (written && synced) written = fsync(fd) == 0;
  written = (close(fd) == 0) && written;
  if (written) return staged;
  unlink(staged.temporary.c_str());
  return std::nullopt;
}

bool Rename_Into_Place(const Staged_File& staged) {
  if (rename(staged.temporary.c_str(), staged.target.c_str()) == 0) return true;
  unlink(staged.temporary.c_str());
  return false;
}

class Disk_Store final : public File_Store {
 public:
  // Not synced: saves run on every drag event; Sync puts them on the disk at the end.
  bool Replace(const std::string& path, const std::string& bytes) override {
    const std::optional<Staged_File> staged = Write_Beside(path, bytes, false);
    return staged && Rename_Into_Place(*staged);
  }

  std::optional<Staged_File> Stage(const std::string& path, const std::string& bytes) override {
    return Write_Beside(path, bytes, true);
  }

  bool Put_In_Place(const Staged_File& staged) override { return Rename_Into_Place(staged); }

  // Plain renames only: the file systems that need this cannot refuse to replace.
  bool Move(const std::string& from, const std::string& to) override {
    bool from_exists = false, to_exists = false;
    if (!Is_File_Entry(from, from_exists)) return false;
    Is_File_Entry(to, to_exists);
    return !to_exists && rename(from.c_str(), to.c_str()) == 0;
  }

  bool Remove(const std::string& path) override { return unlink(path.c_str()) == 0; }

  bool Exchange(const std::string& from, const std::string& to) override {
    bool from_exists = false, to_exists = false;
    if (!Is_File_Entry(from, from_exists)) return false;
    if (Is_File_Entry(to, to_exists))
      return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    return !to_exists &&
           renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
  }

  bool Sync(const std::string& folder) override {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without the folder nothing was saved in it, so nothing is missing from the disk.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
    const bool data = syncfs(fd) == 0;  // the replaced files' data, wherever their names now point
    const bool names = fsync(fd) == 0;  // and the renames themselves
    return (close(fd) == 0) && data && names;
  }
};

}  // namespace

std::optional<Staged_File> File_Store::Stage(const std::string&, const std::string&) {
  return std::nullopt;
}
bool File_Store::Put_In_Place(const Staged_File&) { return false; }
bool File_Store::Move(const std::string&, const std::string&) { return false; }
bool File_Store::Remove(const std::string&) { return false; }

void Remove_Stale_Temporaries(const std::string& folder,
                              const std::function<bool(std::string_view)>& earlier_target) {
  for (const std::string& name : List_Folder(folder)) {
    const std::optional<Temporary_Name> temporary = Temporary_Name_Of(name);
    if (!temporary || Is_Running(temporary->writer)) continue;
    if (!temporary->serial && !(earlier_target && earlier_target(temporary->target))) continue;
    const std::string path = folder + "/" + name;
    struct stat entry {};
    // Only a plain file: a link or folder of that name was never ours.
    if (lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode)) unlink(path.c_str());
  }
}

File_Store& Disk_File_Store() {
  static Disk_Store disk;
  return disk;
}

Seam<File_Store>& File_Store_Seam() {
  static Seam<File_Store> seam(Disk_File_Store());
  return seam;
}

}  // namespace platform
