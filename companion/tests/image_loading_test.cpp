#include "companion/image_loading.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "companion/png_writer.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Read_File;
using testing_support::Temp_Folder;
using testing_support::Write_File;

void Put_Big_Endian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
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
  Put_Big_Endian(bytes, static_cast<std::uint32_t>(
                            crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()))));
  return bytes;
}

// An uncompressed 24-bit TGA, bottom row first: another format than PNG.
std::string Tga(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::string bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width), bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height), bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 24;
  for (int i = 0; i < width * height; ++i) bytes += {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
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
  ASSERT_TRUE(Save_Png(folder / "good.png", Rgba_Image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 90)}));
  const std::string good = Read_File(folder.Path() / "good.png");
  Write_File(folder.Path() / "truncated.png", good.substr(0, good.size() / 2));
  Write_File(folder.Path() / "noise.png", std::string(500, '\x7F'));
  Write_File(folder.Path() / "empty.png", "");
  Write_File(folder.Path() / "wide.png", Png_Header(20000, 10));    // wider than any screen
  Write_File(folder.Path() / "huge.png", Png_Header(16000, 16000)); // each side allowed, the whole not
  std::filesystem::create_directory(folder.Path() / "folder.png");
  for (const char* name : {"missing.png", "truncated.png", "noise.png", "empty.png", "wide.png", "huge.png", "folder.png"})
    EXPECT_FALSE(Load_Image(folder / name)) << name;
}

}  // namespace
