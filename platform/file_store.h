#pragma once

#include <string>

namespace platform {

/// Where the item files are written; tests put a failing or recording store here.
class File_Store {
 public:
  virtual ~File_Store() = default;
  /// Gives the file these bytes in one step: at every moment it holds either its old
  /// or its new content. False, with the old file untouched, when it cannot be
  /// written; a read-only file and a link that leads to no file are never replaced.
  virtual bool Replace(const std::string& path, const std::string& bytes) = 0;
  /// Gives the file `from` the name `to` in one step; a file already named `to` takes
  /// the name `from` in the same step. Only the names change (a read-only file stays
  /// as it is), and each file is under one of them at every moment. False, with both
  /// as they were, when `from` is missing, either is no file, or the file system
  /// cannot swap names.
  virtual bool Exchange(const std::string& from, const std::string& to) = 0;
  /// Puts the files replaced in the folder, and the folder itself, on the disk.
  virtual void Sync(const std::string& folder) = 0;
};

/// The store in use; the default is Disk_File_Store().
File_Store& Current_File_Store();
/// nullptr goes back to the default.
void Set_File_Store(File_Store* store);

/// Writes a temporary file beside the target and renames it over the target.
File_Store& Disk_File_Store();

}  // namespace platform
