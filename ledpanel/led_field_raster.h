#pragma once

#include <cstdint>
#include <vector>

#include "ledpanel/led_look.h"
#include "ledpanel/matrix_object.h"

/// Largest width or height of an LED panel in pixels (and in LEDs): the window
/// system's limit, and a bound on what a style file's point size can allocate.
inline constexpr int MaxLEDPanelPixels = 32767;

/// padding + (point + padding) * cells, or -1 when a value is negative or the
/// result exceeds MaxLEDPanelPixels.
int LEDFieldPixels(int point, int padding, int cells);

/// Composes the picture of an LED field, or of a block of its cells, from its two
/// LED images, one image per cell, in 24-bit RGB.
class LedFieldRaster {
 public:
  /// Both images are tileWidth x tileHeight RGB pixels: a LED with its padding strip.
  void SetImages(std::vector<std::uint8_t> lit, std::vector<std::uint8_t> unlit, int tileWidth,
                 int tileHeight);
  void DropImages();
  bool HasImages() const { return m_tileWidth > 0 && m_tileHeight > 0; }
  int GetTileWidth() const { return m_tileWidth; }
  int GetTileHeight() const { return m_tileHeight; }

  /// The whole picture: the padding around the field, then one image per cell. Inverted swaps
  /// the images; without inactive LEDs the unlit image's places keep the background. Without
  /// images the picture has no pixels.
  void Compose(const MatrixObject& field, const LedLook& look);
  /// The pixels of one block of the field's cells alone (its tiles, without the padding
  /// around the field), block.columns tiles wide and block.rows tiles high.
  void ComposeBlock(const MatrixObject& field, const CellBlock& block, const LedLook& look,
                    std::vector<std::uint8_t>& pixels) const;

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  std::uint8_t* GetPixels() { return m_pixels.data(); }
  const std::uint8_t* GetPixels() const { return m_pixels.data(); }
  Rgb GetPixel(int x, int y) const;

 private:
  /// The cells of block, their tiles' top-left corner at (left, top) of an image width
  /// pixels wide.
  void ComposeCells(const MatrixObject& field, const CellBlock& block, const LedLook& look,
                    std::uint8_t* pixels, int width, int left, int top) const;

  std::vector<std::uint8_t> m_lit;
  std::vector<std::uint8_t> m_unlit;
  int m_tileWidth = 0;
  int m_tileHeight = 0;
  std::vector<std::uint8_t> m_pixels;
  int m_width = 0;
  int m_height = 0;
};
