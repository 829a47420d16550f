#pragma once

#include <filesystem>
#include <string>

#include "platform/program_folder.h"
#include "tests/support/temp_folder.h"

namespace windows_test {

// Style files live beside the program, so the tests write theirs beside the test
// program and take them away again.
class Style_Folder {
 public:
  Style_Folder() : m_root(std::filesystem::path(platform::Program_Folder()) / "countdown") {
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "style");
  }
  ~Style_Folder() { std::filesystem::remove_all(m_root); }
  Style_Folder(const Style_Folder&) = delete;
  Style_Folder& operator=(const Style_Folder&) = delete;

  /// A file of countdown/style.
  void Write(const std::string& name, const std::string& bytes) const {
    testing_support::Write_File(m_root / "style" / name, bytes);
  }
  /// The program folder's countdown folder.
  const std::filesystem::path& Root() const { return m_root; }

 private:
  std::filesystem::path m_root;
};

}  // namespace windows_test
