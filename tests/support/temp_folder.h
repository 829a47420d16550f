#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class Temp_Folder {
 public:
  /// stem: the start of the folder's name.
  explicit Temp_Folder(const std::string& stem = "tockward-test");
  ~Temp_Folder();
  Temp_Folder(const Temp_Folder&) = delete;
  Temp_Folder& operator=(const Temp_Folder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

/// Writes bytes to a file, creating its parent folders.
void Write_File(const std::filesystem::path& path, const std::string& bytes);
/// The whole file; empty when it cannot be read.
std::string Read_File(const std::filesystem::path& path);

/// Makes the working directory a folder for one scope, and back.
class Working_Directory {
 public:
  explicit Working_Directory(const std::filesystem::path& folder);
  ~Working_Directory();
  Working_Directory(const Working_Directory&) = delete;
  Working_Directory& operator=(const Working_Directory&) = delete;

 private:
  std::filesystem::path m_previous;
};

}  // namespace testing_support
