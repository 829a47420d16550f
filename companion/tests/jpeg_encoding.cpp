// The image library's JPEG writer, compiled on its own without our warnings.
#include "companion/tests/jpeg_encoding.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

std::string Jpeg_Of(const Rgba_Image& image) {
  std::string bytes;
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
      },
      &bytes, image.width, image.height, 4, image.pixels.data(), 90);
  return bytes;
}
