/*
 * Helpers for tests that work with files: a uniquely named temporary folder that is deleted with
 * its contents, whole-file write and read, and a scoped change of working directory. Temp_Folder
 * and Working_Directory undo their effect in their destructors, which pass error codes instead of
 * throwing.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

Temp_Folder::Temp_Folder(const std::string& stem) {
  // mkdtemp replaces the six X's in place, so the pattern must be a writable buffer; the default
  // stem gives e.g. "tockward-test-" plus six generated characters.
  std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

Temp_Folder::~Temp_Folder() {
  std::error_code ignored;
  // Unreadable files made by a test would stop the removal; give the owner back its rights.
  for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  // Runs even when the permission pass above stopped early, because errors go into the ignored
  // code.
  std::filesystem::remove_all(m_path, ignored);
}

void Write_File(const std::filesystem::path& path, const std::string& bytes) {
  // The stream cannot create folders, so missing parents are made first; this throws on failure.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check after the write catches both a file that would not open and a short write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Read_File(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A stream that failed to open yields an empty range, so an unreadable file reads as "".
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Working_Directory::Working_Directory(const std::filesystem::path& folder)
    : m_previous(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

Working_Directory::~Working_Directory() {
  std::error_code ignored;
  std::filesystem::current_path(m_previous, ignored);
}

}  // namespace testing_support
