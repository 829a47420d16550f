#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace platform {

/// True for a regular file, or a link to one, that can be opened for reading.
/// Folders and unreadable files are not item files in either program.
bool Is_Readable_File(const std::string& path);

/// The same test, and the file's whole content into bytes when it passes. False
/// also when the content does not fit in memory.
bool Read_Readable_File(const std::string& path, std::string& bytes);

enum class Read_Outcome { read, unreadable, too_large };

/// A line of a line file ends at LF or NUL.
inline constexpr bool Ends_Line(char c) { return c == '\n' || c == '\0'; }

inline constexpr size_t ALL_LINES = std::numeric_limits<size_t>::max();

/// The file's bytes up to and including its `lines`-th line end, or all of them when
/// it has fewer: what lies beyond is never read, so memory follows what is kept.
/// Empty bytes unless read.
Read_Outcome Read_Readable_Lines(const std::string& path, size_t lines, std::string& bytes);

/// The same from an open file's offset on; `size_hint` is what the file is expected
/// to hold. The offset afterwards tells how far it was read.
Read_Outcome Read_Lines(int fd, size_t size_hint, size_t lines, std::string& bytes);

}  // namespace platform
