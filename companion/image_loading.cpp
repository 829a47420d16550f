#include "companion/image_loading.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/readable_file.h"

namespace {

// About an 8K screen: a bigger or corrupt file fails before taking the memory it claims.
constexpr long long Max_Picture_Pixels = 7680LL * 4320LL;

}  // namespace

std::optional<Rgba_Image> Load_Image(const std::string& path) {
  std::string bytes;
  if (!platform::Read_Readable_File(path, bytes) || bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > Max_Picture_Pixels)
    return std::nullopt;

  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
  if (!decoded || static_cast<long long>(width) * height > Max_Picture_Pixels) return std::nullopt;

  Rgba_Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size());
  return image;
}
