#include "companion/image_loading.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "companion/png_writer.h"
#include "companion/tests/picture_bytes.h"
#include "companion/tests/png_decoding.h"
#include "items/png_guard.h"
#include "tests/support/png_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

void Put_Big_Endian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A PNG signature and header claiming these dimensions, with no image data behind it.
std::string Png_Header(std::uint32_t width, std::uint32_t height) {
  std::string chunk = "IHDR";
  Put_Big_Endian(chunk, width);
  Put_Big_Endian(chunk, height);
  chunk += std::string("\x08\x06\x00\x00\x00", 5);
  std::string bytes = "\x89PNG\r\n\x1a\n";
  Put_Big_Endian(bytes, 13);
  bytes += chunk;
  Put_Big_Endian(bytes,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()),
                                                  static_cast<uInt>(chunk.size()))));
  return bytes;
}

// A binary PPM with the header text given, then width x 1 pixels of (9, 8, 7).
std::string Ppm(const std::string& header, int width) {
  std::string bytes = "P6" + header;
  for (int i = 0; i < width; ++i) bytes += "\x09\x08\x07";
  return bytes;
}

TEST(load_image, reads_png_and_other_formats_as_rgba) {
  Temp_Folder folder;
  const Rgba_Image png{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  ASSERT_TRUE(Save_Png(folder / "a.png", png));
  const auto loaded = Load_Image(folder / "a.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels, png.pixels);

  Write_File(folder.Path() / "b.tga", Tga(3, 2, 200, 100, 50));
  const auto tga = Load_Image(folder / "b.tga");
  ASSERT_TRUE(tga);
  EXPECT_EQ(tga->width, 3);
  EXPECT_EQ(tga->height, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(tga->pixels.begin(), tga->pixels.begin() + 4),
            (std::vector<std::uint8_t>{200, 100, 50, 255}));
}

TEST(load_image, a_missing_corrupt_or_oversized_picture_fails_cleanly) {
  Temp_Folder folder;
  ASSERT_TRUE(Save_Png(folder / "good.png",
                       Rgba_Image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 90)}));
  const std::string good = Read_File(folder.Path() / "good.png");
  Write_File(folder.Path() / "truncated.png", good.substr(0, good.size() / 2));
  Write_File(folder.Path() / "noise.png", std::string(500, '\x7F'));
  Write_File(folder.Path() / "empty.png", "");
  Write_File(folder.Path() / "wide.png", Png_Header(20000, 10));  // wider than any screen
  Write_File(folder.Path() / "huge.png",
             Png_Header(16000, 16000));  // each side allowed, the whole not
  std::filesystem::create_directory(folder.Path() / "folder.png");
  for (const char* name : {"missing.png", "truncated.png", "noise.png", "empty.png", "wide.png",
                           "huge.png", "folder.png"})
    EXPECT_FALSE(Load_Image(folder / name)) << name;
}

// The image library reads a PPM header's numbers into an int with no overflow check:
// 4294967298 would wrap to a width of 2, which these pixels would fill.
TEST(load_image, a_ppm_header_number_beyond_int_is_refused) {
  Temp_Folder folder;
  struct Case {
    const char* name;
    std::string header;
    bool loads;
  };
  const Case cases[] = {
      {"plain.ppm", " 2 1 255\n", true},
      {"comment.ppm", "\n# made by hand\n2 1\n255\n", true},
      {"padded.ppm", " 0000000000002 1 255\n", true},
      {"largest.ppm", " 2 1 2147483647\n", false},  // fits, but no 8- or 16-bit picture
      {"wide.ppm", " 4294967298 1 255\n", false},
      {"tall.ppm", " 2 4294967297 255\n", false},
      {"deep.ppm", " 2 1 4294967551\n", false},
      {"commented.ppm", " 2\n#\n4294967297 255\n", false},
  };
  for (const Case& c : cases) {
    Write_File(folder.Path() / c.name, Ppm(c.header, 2));
    const auto loaded = Load_Image(folder / c.name);
    EXPECT_EQ(loaded.has_value(), c.loads) << c.name;
    if (loaded) {
      EXPECT_EQ(loaded->pixels, (std::vector<std::uint8_t>{9, 8, 7, 255, 9, 8, 7, 255})) << c.name;
    }
    EXPECT_EQ(Claimed_Size(Ppm(c.header, 2)).has_value(), c.loads) << c.name;
  }
}

// A picture whose pixel data stops short of what its header claims: the library leaves
// what it could not read unwritten. Those pixels read black, not whatever the memory
// held before (here the pixels of the same picture loaded whole just before), so a
// picture gives the same pixels every time.
TEST(load_image, a_picture_shorter_than_its_header_claims_is_black_where_its_data_is_missing) {
  Temp_Folder folder;
  constexpr int Width = 288, Height = 87, Rows_Held = 30;
  constexpr std::uint8_t Red = 200, Green = 100, Blue = 50;
  for (const Picture_File& picture : Uncompressed_Pictures(Width, Height, Red, Green, Blue)) {
    const std::string& name = picture.name;
    Write_File(folder.Path() / "whole", picture.bytes);
    Write_File(folder.Path() / name, Cut_Short(picture, Width, Rows_Held));
    ASSERT_TRUE(Load_Image(folder / "whole")) << name;
    const auto first = Load_Image(folder / name);
    ASSERT_TRUE(Load_Image(folder / "whole")) << name;
    const auto second = Load_Image(folder / name);
    ASSERT_TRUE(first && second) << name;
    ASSERT_EQ(first->pixels.size(), static_cast<size_t>(Width) * Height * 4) << name;
    EXPECT_EQ(first->pixels, second->pixels) << name;

    // A TGA keeps the whole rows the file holds, the image's bottom rows; the library
    // reads a PNM's pixels in one block and, given less than all of it, takes none.
    const int image_rows_held = name.ends_with(".tga") ? Rows_Held : 0;
    const std::vector<std::uint8_t> held = picture.channels == 1
                                               ? std::vector<std::uint8_t>{Red, Red, Red, 255}
                                               : std::vector<std::uint8_t>{Red, Green, Blue, 255};
    // Missing bytes read 0 in the file's own channels: black, and transparent in a
    // picture with alpha, which leaves the title's black background there.
    const std::uint8_t missing_alpha = picture.channels == 4 ? 0 : 255;
    const std::vector<std::uint8_t> black{0, 0, 0, missing_alpha};
    std::string first_wrong;
    for (int y = 0; y < Height && first_wrong.empty(); ++y)
      for (int x = 0; x < Width && first_wrong.empty(); ++x) {
        const auto at = first->pixels.begin() + (static_cast<ptrdiff_t>(y) * Width + x) * 4;
        if (std::vector<std::uint8_t>(at, at + 4) != (y >= Height - image_rows_held ? held : black))
          first_wrong = std::to_string(x) + ", " + std::to_string(y);
      }
    EXPECT_EQ(first_wrong, "") << name;
  }
}

// Tockward's guard and Glyphpress judge a PNG's bytes alike: what one refuses the
// other does not load, whatever the image library would have made of it.
TEST(load_image, loads_exactly_the_pngs_that_tockward_lets_through) {
  using namespace testing_support;
  const std::string header = std::string(PNG_SIGNATURE) + Grey_Header_Chunk(288, 87, 8);
  const std::string small = Black_Grey_Png(16, 28);
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"image_data_claiming_a_gigabyte.png", Png_With_Image_Data_Claiming_A_Gigabyte(), false},
      {"second_image_data_claiming_a_gigabyte.png",
       Png_With_A_Second_Image_Data_Claiming_A_Gigabyte(), false},
      {"text_chunk_claiming_2_gb.png", header + Lying_Chunk(0x7FFFFFF0, "tEXt", 64), false},
      {"cut_inside_the_end.png", small.substr(0, small.size() - 1), false},
      {"small.png", small, true},
      {"one_pixel.png", Black_Grey_Png(1, 1), true},
      {"palette.png",
       Palette_Png({.width = 2,
                    .height = 1,
                    .bits = 8,
                    .palette = {1, 2, 3},
                    .alphas = {},
                    .indices = {0, 0}}),
       true},
  };
  Temp_Folder folder;
  for (const Case& c : cases) {
    Write_File(folder.Path() / c.name, c.bytes);
    ASSERT_EQ(Is_Guarded_Png(c.bytes), c.loads) << c.name;
    EXPECT_EQ(Load_Image(folder / c.name).has_value(), c.loads) << c.name;
    EXPECT_EQ(Claimed_Size(c.bytes).has_value(), c.loads) << c.name;
  }
}

// The image library keeps its palette on its stack; leaving a pattern there beforehand
// makes any entry it reads without having filled it show.
[[gnu::noinline]] void Leave_A_Pattern_On_The_Stack() {
  volatile std::uint8_t pattern[1 << 16];
  for (std::size_t i = 0; i < sizeof pattern; ++i)
    pattern[i] = static_cast<std::uint8_t>(i * 7 + 1);
}

// Each pixel an index from 0 to all its bit depth can index, over a palette of red and
// green (red only at 1 bit): an index past the palette reads opaque black, as libpng,
// Tockward's loader, reads it.
TEST(load_image, a_palette_index_past_the_palette_reads_opaque_black_at_every_bit_depth) {
  using testing_support::Palette_Picture;
  constexpr unsigned Red = 0xC81E0AFF, Green = 0x14B43CFF, Black = 0x000000FF;
  Temp_Folder folder;
  for (const int bits : {1, 2, 4, 8}) {
    const std::uint32_t indexable = 1U << bits;
    Palette_Picture picture{.width = indexable,
                            .height = 2,
                            .bits = bits,
                            .palette = {200, 30, 10, 20, 180, 60},
                            .alphas = {},
                            .indices = {}};
    if (bits == 1) picture.palette.resize(3);
    for (std::uint32_t i = 0; i < picture.width * picture.height; ++i)
      picture.indices.push_back(static_cast<std::uint8_t>(i % indexable));
    const std::string name = std::to_string(bits) + "-bit.png";
    Write_File(folder.Path() / name, testing_support::Palette_Png(picture));

    Leave_A_Pattern_On_The_Stack();
    const auto loaded = Load_Image(folder / name);
    const auto reference = Decode_Png((folder / name));
    ASSERT_TRUE(loaded && reference) << name;
    EXPECT_EQ(loaded->pixels, reference->image.pixels) << name;
    const std::size_t entries = picture.palette.size() / 3;
    for (std::uint32_t index = 0; index < indexable; ++index) {
      const unsigned expected = index == 0 ? Red : index == 1 && entries > 1 ? Green : Black;
      EXPECT_EQ(Pixel_At(*loaded, static_cast<int>(index), 1), expected)
          << name << " index " << index;
    }
  }
}

// What the library judges of the palette in the file stays as it was: a transparency
// chunk keeps its entries' alpha beside the opaque padding; one longer than the
// palette, and an empty palette, are refused; a palette of more entries than the
// depth can index is taken as it is.
TEST(load_image, a_short_palette_is_judged_as_the_file_gives_it) {
  using testing_support::Palette_Png;
  const std::vector<std::uint8_t> red_and_green{200, 30, 10, 20, 180, 60};
  struct Case {
    const char* name;
    testing_support::Palette_Picture picture;
    std::vector<unsigned> pixels;  // none: refused
  };
  const Case cases[] = {
      {"alpha.png",
       {.width = 3,
        .height = 1,
        .bits = 2,
        .palette = red_and_green,
        .alphas = {0x40},
        .indices = {0, 1, 3}},
       {0xC81E0A40, 0x14B43CFF, 0x000000FF}},
      {"long-alpha.png",
       {.width = 3,
        .height = 1,
        .bits = 2,
        .palette = red_and_green,
        .alphas = {1, 2, 3},
        .indices = {0, 1, 3}},
       {}},
      {"empty.png",
       {.width = 2, .height = 1, .bits = 2, .palette = {}, .alphas = {}, .indices = {0, 1}},
       {}},
      {"more-than-indexed.png",
       {.width = 2,
        .height = 1,
        .bits = 1,
        .palette = {200, 30, 10, 20, 180, 60, 1, 2, 3},
        .alphas = {},
        .indices = {0, 1}},
       {0xC81E0AFF, 0x14B43CFF}},
  };
  Temp_Folder folder;
  for (const Case& c : cases) {
    Write_File(folder.Path() / c.name, Palette_Png(c.picture));
    Leave_A_Pattern_On_The_Stack();
    const auto loaded = Load_Image(folder / c.name);
    ASSERT_EQ(loaded.has_value(), !c.pixels.empty()) << c.name;
    for (std::size_t x = 0; loaded && x < c.pixels.size(); ++x)
      EXPECT_EQ(Pixel_At(*loaded, static_cast<int>(x), 0), c.pixels[x]) << c.name << " " << x;
  }
}

}  // namespace
