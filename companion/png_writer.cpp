#include "companion/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

[[noreturn]] void On_Png_Error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void On_Png_Warning(png_structp, png_const_charp) {}

// No object with a destructor lives in here: libpng reports errors by longjmp.
bool Encode(std::FILE* file, const Rgba_Image& image, png_bytep* rows) {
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
  png_init_io(png, file);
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

constexpr std::string_view Temporary_Start = ".";
constexpr std::string_view Temporary_End = ".tmp";

bool Write_File(const std::string& path, const Rgba_Image& image) {
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (size_t row = 0; row < rows.size(); ++row)
    rows[row] =
        const_cast<png_bytep>(image.pixels.data() + row * static_cast<size_t>(image.width) * 4);

  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    return false;
  }
  const bool encoded = Encode(file, image, rows.data());
  // fclose reports a write that failed late, such as a full disk.
  return std::fclose(file) == 0 && encoded;
}

}  // namespace

// ".<name>.<pid>.tmp" beside the file: hidden, and telling who writes it, so
// that a later run can tell a leftover of a killed save from a save going on.
std::string Png_Temporary_Path(const std::string& path, pid_t writer) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + std::string(Temporary_Start) + name + "." + std::to_string(writer) +
         std::string(Temporary_End);
}

std::optional<Png_Temporary> Png_Temporary_Of(std::string_view name) {
  if (!name.starts_with(Temporary_Start) || !name.ends_with(Temporary_End)) return std::nullopt;
  name.remove_prefix(Temporary_Start.size());
  name.remove_suffix(Temporary_End.size());
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || writer <= 0)
    return std::nullopt;
  return Png_Temporary{std::string(name.substr(0, dot)), writer};
}

bool Save_Png(const std::string& path, const Rgba_Image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  const std::string temporary = Png_Temporary_Path(path, getpid());
  if (Write_File(temporary, image) && std::rename(temporary.c_str(), path.c_str()) == 0)
    return true;
  unlink(temporary.c_str());
  return false;
}
