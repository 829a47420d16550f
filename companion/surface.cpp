/*
 * Keeps one fixed-size RGBA buffer that every draw call alpha-blends into. Clear sets each pixel
 * to opaque black, and Blend keeps an opaque pixel opaque, so the surface stays opaque whatever is
 * drawn. Draw_Image tints each source pixel by the drawing colour; Draw_Coverage uses each mask
 * byte as the alpha of the plain drawing colour.
 */
#include "companion/surface.h"

#include <algorithm>

namespace {

// value * by / 255, rounded to the nearest: Scale(200, 128) is (25600 + 127) / 255 = 100.
unsigned Scale(unsigned value, unsigned by) { return (value * by + 127) / 255; }

std::uint8_t Mix(unsigned source, unsigned destination, unsigned alpha) {
  return static_cast<std::uint8_t>((source * alpha + destination * (255 - alpha) + 127) / 255);
}

}  // namespace

Surface::Surface() {
  m_pixels.width = Width;
  m_pixels.height = Height;
  m_pixels.pixels.resize(size_t{Width} * Height * 4);
  Clear();
}

void Surface::Clear() {
  for (size_t i = 0; i < m_pixels.pixels.size(); i += 4) {
    m_pixels.pixels[i] = m_pixels.pixels[i + 1] = m_pixels.pixels[i + 2] = 0;
    m_pixels.pixels[i + 3] = 255;
  }
}

void Surface::Blend(std::uint8_t* pixel, unsigned red, unsigned green, unsigned blue,
                    unsigned alpha) const {
  pixel[0] = Mix(red, pixel[0], alpha);
  pixel[1] = Mix(green, pixel[1], alpha);
  pixel[2] = Mix(blue, pixel[2], alpha);
  // Alpha over: with a destination alpha of 255 this gives alpha + (255 - alpha) = 255, so an
  // opaque pixel stays opaque.
  pixel[3] = static_cast<std::uint8_t>(alpha + Scale(pixel[3], 255 - alpha));
}

void Surface::Draw_Image(const Rgba_Image& image) {
  const int columns = std::min(image.width, Width);
  const int rows = std::min(image.height, Height);
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* source =
        image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4;
    std::uint8_t* target = m_pixels.pixels.data() + static_cast<size_t>(y) * Width * 4;
    for (int x = 0; x < columns; ++x, source += 4, target += 4)
      Blend(target, Scale(source[0], m_colour.red), Scale(source[1], m_colour.green),
            Scale(source[2], m_colour.blue), source[3]);
  }
}

void Surface::Draw_Coverage(const std::uint8_t* coverage, int width, int height, std::int64_t x,
                            std::int64_t y) {
  // Clipped in 64 bits: a long title puts its later glyphs far beyond the surface.
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t right = std::min<std::int64_t>(x + width, Width);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t bottom = std::min<std::int64_t>(y + height, Height);
  if (left >= right || top >= bottom) return;
  for (std::int64_t row = top; row < bottom; ++row) {
    // row - y and column - x are never negative, since top and left are at least y and x: with x =
    // -5, the first drawn column reads mask byte 5.
    const std::uint8_t* mask = coverage + (row - y) * width;
    std::uint8_t* target = m_pixels.pixels.data() + (row * Width + left) * 4;
    for (std::int64_t column = left; column < right; ++column, target += 4) {
      const unsigned alpha = mask[column - x];
      if (alpha != 0) Blend(target, m_colour.red, m_colour.green, m_colour.blue, alpha);
    }
  }
}
