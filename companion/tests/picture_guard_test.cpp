/*
 * Checks Library_Reads_Safely, which judges a file's bytes before the image library decodes them.
 * It refuses JPEGs with a Huffman table of more than 256 codes and binary PNMs whose maximum is
 * above 255, but only where the library would actually reach them. Everything else passes. The
 * JPEG cases are built from raw segments, so each one places a table where the library's parsing
 * does or does not get to it. A real encoded JPEG then shows that Load_Image and Claimed_Size also
 * reject it once its table is widened.
 */
#include "companion/picture_guard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "companion/image_loading.h"
#include "companion/tests/jpeg_encoding.h"
#include "tests/support/temp_folder.h"

namespace {

// Builds a marker segment: 0xFF, the marker, then a big-endian length that counts its own two
// bytes plus the payload. A 4-byte payload gives length 6, written as 0x00 0x06.
std::string Segment(int marker, const std::string& payload) {
  const size_t length = payload.size() + 2;
  return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                     static_cast<char>(length & 0xFF)} +
         payload;
}

// A DHT segment of one DC table with this many codes spread over the 16 code lengths.
std::string Huffman_Table(int codes) {
  // The leading zero byte is the table's class byte. Then come 16 counts, one per code length,
  // with the codes divided evenly and the remainder going to the shortest lengths: 257 codes give
  // 17 at the first length and 16 at each of the other fifteen.
  std::string table(1, '\0');
  for (int length = 0; length < 16; ++length)
    table += static_cast<char>(codes / 16 + (length < codes % 16 ? 1 : 0));
  // One symbol byte follows the counts for each code, so the segment holds as many symbols as the
  // counts promise.
  return Segment(0xC4, table + std::string(static_cast<size_t>(codes), '\x01'));
}

const std::string SOI = "\xFF\xD8";
const std::string FRAME = Segment(0xC0, std::string("\x08\x00\x01\x00\x01\x01\x01\x11\x00", 9));
const std::string SCAN =
    Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\x12\x34\xFF\x00\x56";

TEST(picture_guard,
     refuses_jpeg_huffman_tables_of_more_than_256_codes_wherever_the_library_reads_them) {
  struct Case {
    const char* name;
    std::string bytes;
    bool safe;
  };
  const Case cases[] = {
      {"256 codes", SOI + Huffman_Table(256) + FRAME + SCAN, true},
      {"257 codes", SOI + Huffman_Table(257) + FRAME + SCAN, false},
      {"after padding",
       SOI + Segment(0xE0, "JFIF") + std::string(3, '\0') + Huffman_Table(300) + FRAME, false},
      {"between scans", SOI + FRAME + SCAN + Huffman_Table(4080) + SCAN, false},
      {"inside an APP segment",
       SOI + Segment(0xE1, Huffman_Table(300)) + Huffman_Table(12) + FRAME + SCAN, true},
      // The library gives up at a marker it does not know, before the table.
      {"after an unknown marker", SOI + Segment(0x01, "") + Huffman_Table(300) + FRAME, true},
      {"not a jpeg", "\xFE\xD8" + Huffman_Table(300), true},
  };
  // The case name is printed on failure, to tell which table placement went wrong.
  for (const Case& c : cases) EXPECT_EQ(Library_Reads_Safely(c.bytes), c.safe) << c.name;
}

TEST(picture_guard, passes_a_real_jpeg_and_catches_its_tables_made_too_large) {
  const std::string jpeg = Jpeg_Of(Rgba_Image{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 200)});
  ASSERT_GT(jpeg.size(), 100u);
  EXPECT_TRUE(Library_Reads_Safely(jpeg));
  testing_support::Temp_Folder folder;
  testing_support::Write_File(folder.Path() / "real.jpg", jpeg);
  const auto loaded = Load_Image(folder / "real.jpg");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 16);
  EXPECT_EQ(loaded->height, 8);

  std::string widened = jpeg;
  // The counts start five bytes after the marker: two marker bytes, two length bytes and the class
  // byte. All 16 counts are overwritten and the symbol bytes are left as they are.
  const size_t table = widened.find("\xFF\xC4");
  ASSERT_NE(table, std::string::npos);
  for (size_t count = table + 5; count < table + 21; ++count)
    widened[count] = '\x20';  // 16 x 32 codes
  EXPECT_FALSE(Library_Reads_Safely(widened));
  testing_support::Write_File(folder.Path() / "widened.jpg", widened);
  EXPECT_FALSE(Load_Image(folder / "widened.jpg"));
  EXPECT_FALSE(Claimed_Size(widened));
}

TEST(picture_guard, refuses_binary_pnm_of_16_bit_samples_as_the_library_reads_the_maximum) {
  struct Case {
    const char* header;
    bool safe;
  };
  const Case cases[] = {
      {"P5 1 1 255\n", true},
      {"P5 1 1 256\n", false},
      {"P6 1 1 65535\n", false},
      {"P6 1 1 65536\n", true},  // refused by the library itself
      {"P5 1 1 00255\n", true},
      {"P5\n# 255\n1 1\n#\n300\n", false},
      {"P3 1 1 300\n", true},  // text PNM, which the library does not read
      // The library stops one byte short of the end: it reads these maxima as 30 and 300.
      {"P5 1 1 300", true},
      {"P5 1 1 3000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Library_Reads_Safely(c.header), c.safe) << c.header;
}

TEST(picture_guard, a_16_bit_pnm_loads_as_no_picture_and_an_8_bit_one_still_loads) {
  testing_support::Temp_Folder folder;
  testing_support::Write_File(folder.Path() / "8.pgm", "P5 2 1 255\n\x10\x20");
  testing_support::Write_File(folder.Path() / "16.pgm", "P5 2 1 65535\n\x10\x00\x20\x00");
  testing_support::Write_File(folder.Path() / "16.ppm", "P6 1 1 1023\n" + std::string(6, '\x01'));
  const auto eight = Load_Image(folder / "8.pgm");
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->pixels, (std::vector<std::uint8_t>{16, 16, 16, 255, 32, 32, 32, 255}));
  EXPECT_FALSE(Load_Image(folder / "16.pgm"));
  EXPECT_FALSE(Load_Image(folder / "16.ppm"));
}

TEST(picture_guard, passes_other_files) {
  for (const std::string& bytes :
       {std::string(), std::string("P6 2 1 255\n"), std::string(500, '\x7F')})
    EXPECT_TRUE(Library_Reads_Safely(bytes));
  // A width that does not fit in 32 bits is refused, even though the maximum is only 255.
  EXPECT_FALSE(Library_Reads_Safely("P6 4294967298 1 255\n\x01\x02"));
}

}  // namespace
