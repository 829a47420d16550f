/*
 * Tests reading a file only up to a given number of lines, where a newline or a NUL byte ends a
 * line and the line's end is kept in the result.
 */
#include "platform/readable_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;
using platform::Read_Outcome;
using testing_support::Temp_Folder;
using testing_support::Write_File;

constexpr off_t FOUR_GB = off_t{4} << 30;

TEST(Read_Readable_Lines, stops_after_the_lines_asked_for) {
  Temp_Folder folder;
  const std::string text = "one\r\ntwo\0three\nfour"s;
  Write_File(folder / "x.cdw", text);
  const struct {
    size_t lines;
    std::string bytes;
  } cases[] = {
      {0, ""},
      {1, "one\r\n"},
      {2, "one\r\ntwo\0"s},
      {3, "one\r\ntwo\0three\n"s},
      {4, text},  // a last line without its end is read whole
      {44, text},
      {platform::ALL_LINES, text},
  };
  for (const auto& c : cases) {
    // Starting from stale text shows the result replaces the string's contents instead of
    // appending; the missing file below leaves the string empty.
    std::string bytes = "stale";
    EXPECT_EQ(platform::Read_Readable_Lines(folder / "x.cdw", c.lines, bytes), Read_Outcome::read);
    EXPECT_EQ(bytes, c.bytes) << c.lines << " lines";
  }
  std::string bytes = "stale";
  EXPECT_EQ(platform::Read_Readable_Lines(folder / "missing.cdw", 1, bytes),
            Read_Outcome::unreadable);
  EXPECT_EQ(bytes, "");
}

TEST(Read_Readable_Lines, keeps_a_long_first_line_whole) {
  Temp_Folder folder;
  // A 10 MiB first line must come back whole with its newline, not cut short.
  const std::string line(10 << 20, 'x');
  Write_File(folder / "x.cdw", line + "\nsecond\n");
  std::string bytes;
  ASSERT_EQ(platform::Read_Readable_Lines(folder / "x.cdw", 1, bytes), Read_Outcome::read);
  EXPECT_EQ(bytes, line + "\n");
}

// A sparse file reads as NUL bytes, each of which ends a line.
TEST(Read_Lines, reads_a_huge_file_only_as_far_as_its_lines) {
  Temp_Folder folder;
  const std::string path = folder / "huge.cdw";
  Write_File(path, "");
  // Extends the empty file to 4 GiB without writing data, so every byte reads as NUL.
  ASSERT_EQ(truncate(path.c_str(), FOUR_GB), 0);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string bytes;
  const Read_Outcome outcome = platform::Read_Lines(fd, static_cast<size_t>(FOUR_GB), 44, bytes);
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  close(fd);
  EXPECT_EQ(outcome, Read_Outcome::read);
  EXPECT_EQ(bytes, std::string(44, '\0'));
  // The file position after the call bounds how much was read: 44 one-byte lines need far less
  // than 64 KiB.
  EXPECT_LE(offset, 64 * 1024) << "read past the lines";
}

}  // namespace
