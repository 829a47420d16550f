#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "readable_file.h"

namespace platform {
namespace {

// A read's size once the hint is used up: a line without end grows by doubling.
constexpr size_t CHUNK = 64 * 1024;

// O_NONBLOCK so a FIFO named like an item cannot hang start-up.
int Open_Regular(const std::string& path, struct stat& info) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

/// Where the `lines`-th line end lies in bytes [from, to), counting on from `ends`.
size_t Find_Line_End(const std::string& bytes, size_t from, size_t to, size_t lines, size_t& ends) {
  for (size_t i = from; i < to; ++i)
    if (Ends_Line(bytes[i]) && ++ends == lines) return i;
  return std::string::npos;
}

Read_Outcome Fill(int fd, size_t size_hint, size_t lines, std::string& bytes) {
  // A whole file is read at its size; lines from a start that may be all we need.
  // One byte more sees the end of the file in the same read.
  bytes.resize((lines == ALL_LINES ? size_hint : std::min(size_hint, CHUNK - 1)) + 1);
  size_t filled = 0, ends = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(filled + std::max(filled, CHUNK));
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) return Read_Outcome::unreadable;
    if (got == 0) break;
    const size_t before = filled;
    filled += static_cast<size_t>(got);
    if (lines == ALL_LINES) continue;
    if (const size_t end = Find_Line_End(bytes, before, filled, lines, ends);
        end != std::string::npos) {
      filled = end + 1;
      break;
    }
  }
  bytes.resize(filled);
  if (bytes.capacity() - filled > CHUNK) bytes.shrink_to_fit();  // what a long line grew
  return Read_Outcome::read;
}

}  // namespace

Read_Outcome Read_Lines(int fd, size_t size_hint, size_t lines, std::string& bytes) {
  bytes.clear();
  if (lines == 0) return Read_Outcome::read;
  Read_Outcome outcome = Read_Outcome::too_large;
  try {
    outcome = Fill(fd, size_hint, lines, bytes);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  if (outcome != Read_Outcome::read) std::string().swap(bytes);
  return outcome;
}

Read_Outcome Read_Readable_Lines(const std::string& path, size_t lines, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  const int fd = Open_Regular(path, info);
  if (fd < 0) return Read_Outcome::unreadable;
  // The size is a hint only: the file may change while it is read.
  const Read_Outcome outcome = Read_Lines(fd, static_cast<size_t>(info.st_size), lines, bytes);
  close(fd);
  return outcome;
}

bool Is_Readable_File(const std::string& path) {
  struct stat info {};
  const int fd = Open_Regular(path, info);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool Read_Readable_File(const std::string& path, std::string& bytes) {
  return Read_Readable_Lines(path, ALL_LINES, bytes) == Read_Outcome::read;
}

}  // namespace platform
