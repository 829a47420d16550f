#include "companion/png_writer.h"

#include <png.h>

#include <string>
#include <vector>

#include "platform/file_store.h"

namespace {

[[noreturn]] void On_Png_Error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void On_Png_Warning(png_structp, png_const_charp) {}

void On_Png_Write(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}
void On_Png_Flush(png_structp) {}

// No object with a destructor lives in here: libpng reports errors by longjmp.
bool Encode(std::string& bytes, const Rgba_Image& image, png_bytep* rows) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, On_Png_Error, On_Png_Warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, On_Png_Write, On_Png_Flush);
  png_set_compression_level(png, 5);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// The file store's replace gives the image its rules: a reader finds the earlier file
// or the whole new one, the earlier file's mode stays, a read-only image is left alone.
bool Save_Png(const std::string& path, const Rgba_Image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (size_t row = 0; row < rows.size(); ++row)
    rows[row] =
        const_cast<png_bytep>(image.pixels.data() + row * static_cast<size_t>(image.width) * 4);
  std::string bytes;
  return Encode(bytes, image, rows.data()) && platform::Current_File_Store().Replace(path, bytes);
}
