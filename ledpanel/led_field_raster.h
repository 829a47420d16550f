#pragma once

#include <cstdint>
#include <vector>

#include "ledpanel/led_colours.h"
#include "ledpanel/matrix_object.h"

/// Largest width or height of an LED panel in pixels (and in LEDs): the window
/// system's limit, and a bound on what a style file's point size can allocate.
inline constexpr int MaxLEDPanelPixels = 32767;

/// padding + (point + padding) * cells, or -1 when a value is negative or the
/// result exceeds MaxLEDPanelPixels.
int LEDFieldPixels(int point, int padding, int cells);

/// Composes the picture of an LED field from its two LED images, one image per
/// cell, in 24-bit RGB. A paint then puts one picture on the screen instead of
/// drawing every LED through the toolkit, and composes only when what it shows
/// has changed.
class LedFieldRaster {
 public:
  /// Both images are tileWidth x tileHeight RGB pixels: a LED with its padding strip.
  void SetImages(std::vector<std::uint8_t> lit, std::vector<std::uint8_t> unlit, int tileWidth,
                 int tileHeight);
  void DropImages();
  bool HasImages() const { return m_tileWidth > 0 && m_tileHeight > 0; }

  /// Cells 1 to 7 are lit; inverted swaps the images; without inactive LEDs the
  /// unlit image's places keep the background. False, leaving the picture as it
  /// is, when nothing has changed since the last composition.
  bool Compose(const MatrixObject& field, int padding, bool inverted, bool showInactive,
               Rgb background);

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  std::uint8_t* GetPixels() { return m_pixels.data(); }
  const std::uint8_t* GetPixels() const { return m_pixels.data(); }
  Rgb GetPixel(int x, int y) const;

 private:
  struct Inputs {
    std::vector<std::int8_t> cells;
    int columns = 0;
    int rows = 0;
    int padding = 0;
    bool inverted = false;
    bool showInactive = true;
    Rgb background;
    bool valid = false;
  };
  bool SameAsComposed(const MatrixObject& field, int padding, bool inverted, bool showInactive,
                      Rgb background) const;
  void Remember(const MatrixObject& field, int padding, bool inverted, bool showInactive,
                Rgb background);
  void FillBackground(Rgb background);
  /// One row of cells, its tiles' top-left corner at (left, top).
  void ComposeRow(const std::int8_t* cells, int columns, int left, int top,
                  const std::uint8_t* litImage, const std::uint8_t* unlitImage);

  Inputs m_composed;

  std::vector<std::uint8_t> m_lit;
  std::vector<std::uint8_t> m_unlit;
  int m_tileWidth = 0;
  int m_tileHeight = 0;
  std::vector<std::uint8_t> m_pixels;
  int m_width = 0;
  int m_height = 0;
};
