#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// One scratch folder per fuzzer process, in memory where the machine has it.
const std::filesystem::path& Fuzz_Folder();

/// A file name of up to most characters from the input, with no '/' or NUL, so
/// that it stays inside the folder it is joined to.
std::string Fuzzed_Name(FuzzedDataProvider& input, size_t most);

/// What one input put into the scratch folder. The folder and its fixed sub-folders
/// stay from input to input; Remove_All takes away only what this input made, so a
/// run costs its own files and no walk over the folder.
class Fuzzed_Files {
 public:
  Fuzzed_Files() = default;
  Fuzzed_Files(const Fuzzed_Files&) = delete;
  Fuzzed_Files& operator=(const Fuzzed_Files&) = delete;
  ~Fuzzed_Files() { Remove_All(); }

  /// A file holding the bytes, made or overwritten; nothing when it cannot be opened.
  void Write(const std::filesystem::path& path, std::string_view bytes);

  /// Files from the input: a name (often ending in a tag of the given list) and
  /// bytes for each, until the input runs out or most_files are made; some become
  /// folders.
  void Write_From(FuzzedDataProvider& input, const std::filesystem::path& folder,
                  std::initializer_list<const char*> endings, int most_files);

  /// Every file and folder made since the last call, newest first.
  void Remove_All();

 private:
  std::vector<std::string> m_made;
};
