#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/seam.h"

namespace platform {

/// A file written beside its target and on the disk, not yet under the target's name.
struct Staged_File {
  std::string temporary;
  std::string target;
};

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
  /// False when the disk reports an error or the folder cannot be opened; true when
  /// there is no such folder, since nothing can have been saved in it.
  virtual bool Sync(const std::string& folder) = 0;

  // Replacing in two halves, for file systems that cannot swap names: every new file
  // is written and synced first, then each is renamed into place. A store that only
  // records replacements need not stage: the defaults fail and change nothing.

  /// The bytes in a synced temporary file beside the file the path names, under the
  /// rules of Replace; nothing when it may not be replaced or cannot be written.
  virtual std::optional<Staged_File> Stage(const std::string& path, const std::string& bytes);
  /// Renames the temporary file over its target in one step.
  virtual bool Put_In_Place(const Staged_File& staged);
  /// Gives the file `from` the name `to`, where nothing is named `to`.
  virtual bool Move(const std::string& from, const std::string& to);
  /// Removes a file this store wrote or moved.
  virtual bool Remove(const std::string& path);
};

/// The store in use; the default is Disk_File_Store().
Seam<File_Store>& File_Store_Seam();
inline File_Store& Current_File_Store() { return File_Store_Seam().Current(); }

/// Writes a temporary file beside the target and renames it over the target.
File_Store& Disk_File_Store();

/// Removes the temporary files in the folder that a writer which no longer runs left
/// behind (a save killed halfway); the temporaries of running writers, and every
/// other file, stay. Temporaries once had the earlier name ".<target>.<pid>.tmp",
/// without a serial: such a one goes too where `earlier_target` is given and accepts
/// the name of the file it was written for.
void Remove_Stale_Temporaries(
    const std::string& folder,
    const std::function<bool(std::string_view target)>& earlier_target = {});

}  // namespace platform
