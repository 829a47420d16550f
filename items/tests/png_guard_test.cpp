/*
 * Tests Is_Guarded_Png, which accepts bytes only when they form a complete PNG. That means a full
 * signature, a header chunk that comes first and has the right length, a nonzero width and height
 * whose product stays within the pixels of a 7680 x 4320 screen, chunk lengths that fit inside the
 * file, image data that claims no huge size, and an end chunk; bytes after the end chunk are
 * ignored. The inputs are built with the chunk helpers from test support.
 */
#include "items/png_guard.h"

#include <gtest/gtest.h>

#include "tests/support/png_bytes.h"

namespace {

using namespace testing_support;

const std::string Signature(PNG_SIGNATURE);

// A PNG whose header claims this size, with a token of image data behind it: the
// guard looks at the chunk list, never at what the data would decode to.
std::string Claimed(std::uint32_t width, std::uint32_t height) {
  return Signature + Grey_Header_Chunk(width, height, 1) + Png_Chunk("IDAT", "x") +
         Png_Chunk("IEND", "");
}

TEST(png_guard, lets_through_whole_pngs_up_to_an_8k_screen_and_nothing_else) {
  const std::string small = Black_Grey_Png(4, 4);
  // A valid header with nothing after it, used both as a truncated file and as the prefix for the
  // lying chunks.
  const std::string header = Signature + Grey_Header_Chunk(288, 87, 8);
  struct Case {
    const char* name;
    std::string bytes;
    bool passes;
  };
  const Case cases[] = {
      {"a small picture", small, true},
      {"an 8K screen's pixels", Black_Grey_Png(7680, 4320, 1), true},
      {"as many pixels in one row", Claimed(7680 * 4320, 1), true},
      {"bytes after the end are never read", small + "trailing", true},
      {"one row past an 8K screen", Claimed(7680, 4321), false},
      {"8000 x 8000", Black_Grey_Png(8000, 8000, 1), false},
      {"a product past 32 bits", Claimed(65536, 65536), false},
      {"no width", Claimed(0, 87), false},
      {"no height", Claimed(288, 0), false},
      // The 105-byte file: a text chunk claiming 2 GB.
      {"a chunk claiming 0x7FFFFFF0 bytes", header + Lying_Chunk(0x7FFFFFF0, "tEXt", 64), false},
      {"a length past the format's bound", header + Lying_Chunk(0xFFFFFFF4, "tEXt", 64), false},
      {"a chunk one byte longer than the file", header + Lying_Chunk(5, "tEXt", 4 + 4), false},
      {"image data claiming a gigabyte", Png_With_Image_Data_Claiming_A_Gigabyte(), false},
      {"a second image data chunk claiming a gigabyte",
       Png_With_A_Second_Image_Data_Claiming_A_Gigabyte(), false},
      {"cut inside the end chunk", small.substr(0, small.size() - 1), false},
      {"cut after the header", header, false},
      {"cut inside the header", header.substr(0, 20), false},
      {"cut inside the signature", Signature.substr(0, 5), false},
      {"empty", "", false},
      {"the header not first",
       Signature + Png_Chunk("tEXt", "a") + Grey_Header_Chunk(4, 4, 8) + Png_Chunk("IEND", ""),
       false},
      {"a header of the wrong length",
       Signature + Png_Chunk("IHDR", std::string(12, '\1')) + Png_Chunk("IEND", ""), false},
      {"no PNG", "no picture", false},
      {"a BMP", "BM" + std::string(68, '\0'), false},
  };
  // Is_Guarded_Png returns true only for the rows marked as passing.
  for (const Case& c : cases) EXPECT_EQ(Is_Guarded_Png(c.bytes), c.passes) << c.name;
}

}  // namespace
