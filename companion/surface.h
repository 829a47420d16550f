#pragma once

#include <cstdint>

#include "companion/rgba_image.h"

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
};

/// The 288 x 87 drawing surface of the title images. Everything drawn is alpha
/// blended, and the drawing colour multiplies it: white draws images untinted.
/// Whatever falls outside the surface is lost.
class Surface {
 public:
  static constexpr int Width = 288;
  static constexpr int Height = 87;

  /// Starts cleared, with a white drawing colour.
  Surface();

  /// Fills the surface with opaque black.
  void Clear();
  void Set_Colour(Colour colour) { m_colour = colour; }

  /// Draws an image unscaled with its top-left corner at (0, 0).
  void Draw_Image(const Rgba_Image& image);

  /// Draws the drawing colour through a coverage mask (one byte a pixel, 255 full)
  /// whose top-left corner is at (x, y); the mask may lie partly or wholly outside.
  void Draw_Coverage(const std::uint8_t* coverage, int width, int height, std::int64_t x,
                     std::int64_t y);

  const Rgba_Image& Pixels() const { return m_pixels; }

 private:
  void Blend(std::uint8_t* pixel, unsigned red, unsigned green, unsigned blue,
             unsigned alpha) const;

  Rgba_Image m_pixels;
  Colour m_colour;
};
