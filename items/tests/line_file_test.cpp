/*
 * Tests the line-based text format of item files. Parse_Int reads decimal, $hex and %binary
 * numbers with an optional sign after leading blanks, and stops at the first character that is no
 * digit. Read_Line splits at LF or NUL and drops every CR. Write_Line and Write_Int end each line
 * with CR LF. A Line_Stream that cannot open its file reads as empty.
 */
#include "items/line_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/support/temp_folder.h"

namespace {

struct Int_Case {
  const char* text;
  int expected;
};

TEST(parse_int, reads_every_form_of_an_integer_line) {
  // No blank may follow the sign ("- 5" is 0), a prefix with no digit after it reads 0, and
  // "42abc" reads 42. Past 32 bits only the low 32 bits remain: 4294967338 is 2^32 + 42, so it
  // reads 42, and $1FFFFFFFF reads -1.
  const Int_Case cases[] = {
      {"42", 42},
      {"   42", 42},
      {"\t42", 42},
      {"42abc", 42},
      {"+42", 42},
      {"$2A", 42},
      {"$2a", 42},
      {"%101010", 42},
      {"-$10", -16},
      {"-%11", -3},
      {"007", 7},
      {"", 0},
      {"letters", 0},
      {"-", 0},
      {"- 5", 0},
      {"+", 0},
      {"$", 0},
      {"$g", 0},
      {"%2", 0},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      // Beyond 32 bits the value wraps modulo 2^32.
      {"2147483648", INT32_MIN},
      {"4294967296", 0},
      {"4294967338", 42},
      {"99999999999999999999999", static_cast<int>(0xF67FFFFFu)},
      {"$FFFFFFFF", -1},
      {"$1FFFFFFFF", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse_Int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(read_line, splits_at_lf_and_nul_and_drops_every_cr) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // Once the bytes run out, every further read gives an empty line. A CR is dropped even inside a
  // line ("a\rb" reads "ab"), and the explicit lengths keep the NUL bytes in the input.
  const Case cases[] = {
      {"one\r\ntwo\n", {"one", "two", "", ""}},
      {"one\ntwo", {"one", "two", ""}},
      {std::string("a\rb\n", 4), {"ab", ""}},
      {std::string("name\0rest\n", 10), {"name", "rest", ""}},
      {"", {"", ""}},
      {"\r\n\r\n", {"", "", ""}},
  };
  for (const auto& c : cases) {
    Line_Stream stream(c.bytes);
    for (const auto& expected : c.lines) EXPECT_EQ(Read_Line(stream), expected);
  }
}

TEST(line_file, keeps_8_bit_characters_through_a_write_and_a_read) {
  testing_support::Temp_Folder folder;
  const std::string path = folder / "title.txt";
  const std::string title = "Caf\xE9 \xFF";
  {
    // Binary mode, so the CR LF that appears in the file is exactly what Write_Line and Write_Int
    // add.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               std::fclose);
    ASSERT_TRUE(Write_Line(file.get(), title));
    ASSERT_TRUE(Write_Int(file.get(), -7));
  }
  EXPECT_EQ(testing_support::Read_File(path), "Caf\xE9 \xFF\r\n-7\r\n");
  Line_Stream stream;
  ASSERT_TRUE(stream.Open(path));
  const std::string read = Read_Line(stream);
  EXPECT_EQ(read, title);
  // The fourth byte must come back with its value 233 unchanged.
  EXPECT_EQ(static_cast<unsigned char>(read[3]), 233);
  EXPECT_EQ(Read_Int(stream), -7);
}

TEST(write_line, reports_failure_when_the_stream_cannot_take_the_bytes) {
  // Every write to /dev/full fails, and unbuffered output makes the failure show at Write_Line
  // itself rather than only at fclose.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> full(std::fopen("/dev/full", "wb"),
                                                             std::fclose);
  ASSERT_TRUE(full);
  std::setvbuf(full.get(), nullptr, _IONBF, 0);
  EXPECT_FALSE(Write_Line(full.get(), "text"));
}

TEST(line_stream, an_unreadable_file_opens_as_empty) {
  Line_Stream stream;
  // A path that does not exist makes Open report false, and reads then give empty lines.
  EXPECT_FALSE(stream.Open("/nonexistent/item.cdw"));
  EXPECT_EQ(Read_Line(stream), "");
}

}  // namespace
