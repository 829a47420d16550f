/*
 * Turns picture files into 8-bit RGBA, vetting the bytes before the image library decodes them.
 * Load_Image reads the file and refuses any picture whose header size, from Claimed_Size after
 * Library_Reads_Safely passes it, is empty or too large. It then pads short PNG palettes, decodes
 * the picture and copies its pixels.
 */
#include "companion/image_loading.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "companion/picture_guard.h"
#include "companion/png_palette.h"
#include "items/picture_limit.h"
#include "platform/readable_file.h"

std::optional<Picture_Size> Claimed_Size(std::string_view bytes) {
  // The library takes the length as an int, so longer byte strings are refused before it sees
  // them.
  if (bytes.empty() || bytes.size() > INT_MAX || !Library_Reads_Safely(bytes)) return std::nullopt;
  Picture_Size size;
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                             static_cast<int>(bytes.size()), &size.width, &size.height, &channels))
    return std::nullopt;
  return size;
}

std::optional<Rgba_Image> Load_Image(const std::string& path) {
  std::string bytes;
  if (!platform::Read_Readable_File(path, bytes)) return std::nullopt;
  const std::optional<Picture_Size> claimed = Claimed_Size(bytes);
  // The claim is checked before decoding, so an oversized picture never costs its memory; long
  // long keeps the product from overflowing.
  if (!claimed || claimed->width <= 0 || claimed->height <= 0 ||
      static_cast<long long>(claimed->width) * claimed->height > MOST_PICTURE_PIXELS)
    return std::nullopt;
  if (std::optional<std::string> padded = With_Whole_Palette(bytes)) bytes = std::move(*padded);
  // Padding can lengthen the bytes, so the int limit is checked again.
  if (bytes.size() > INT_MAX) return std::nullopt;

  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!decoded || static_cast<long long>(width) * height > MOST_PICTURE_PIXELS) return std::nullopt;

  Rgba_Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size());
  return image;
}
