#pragma once

#include <string>

namespace platform {

/// True for a regular file, or a link to one, that can be opened for reading.
/// Folders and unreadable files are not item files in either program.
bool Is_Readable_File(const std::string& path);

/// The same test, and the file's whole content into bytes when it passes.
bool Read_Readable_File(const std::string& path, std::string& bytes);

}  // namespace platform
