/*
 * Decodes a PNG file with libpng into its original header fields and an 8-bit RGBA copy of its
 * pixels, for tests to inspect, and reads single pixels as packed integers. Decode_Png owns the
 * file and the output. Read does all the libpng work and returns false after a libpng error jumps
 * back to it.
 */
#include "companion/tests/png_decoding.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Only plain data lives here: libpng reports errors by longjmp.
bool Read(std::FILE* file, Decoded_Png& png_out, std::vector<png_bytep>& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error longjmps back here with a nonzero value, so the structures are freed and false
  // is returned.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // These are read before any transform is set, so they are the file's own values.
  png_out.bit_depth = png_get_bit_depth(png, info);
  png_out.colour_type = png_get_color_type(png, info);
  png_out.interlace = png_get_interlace_type(png, info);
  // These transforms make every decoded pixel four 8-bit bytes, whatever the file's depth or
  // colour type. png_read_update_info must come after them so that the width and row sizes reflect
  // them.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const auto width = png_get_image_width(png, info);
  const auto height = png_get_image_height(png, info);
  png_out.image.width = static_cast<int>(width);
  png_out.image.height = static_cast<int>(height);
  png_out.image.pixels.resize(size_t{width} * height * 4);
  rows.resize(height);
  // Each row pointer addresses its place in the one pixel buffer, so png_read_image fills that
  // buffer directly.
  for (size_t row = 0; row < height; ++row)
    rows[row] = png_out.image.pixels.data() + row * width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<Decoded_Png> Decode_Png(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  if (!file) return std::nullopt;
  Decoded_Png decoded;
  // Kept in the caller rather than in Read, so a longjmp out of libpng skips no destructor.
  std::vector<png_bytep> rows;
  if (!Read(file.get(), decoded, rows)) return std::nullopt;
  return decoded;
}

unsigned Pixel_At(const Rgba_Image& image, int x, int y) {
  const std::uint8_t* p =
      image.pixels.data() +
      (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  // The pixel starts at (y * width + x) * 4; bytes 1, 2, 3, 4 give 0x01020304.
  return unsigned{p[0]} << 24 | unsigned{p[1]} << 16 | unsigned{p[2]} << 8 | p[3];
}
