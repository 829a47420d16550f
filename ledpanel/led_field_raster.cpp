/*
 * Composes 24-bit RGB pictures of an LED field by copying one of two tile images into each cell's
 * place over a background fill. Compose builds the whole picture, padding included, into the
 * raster's own pixels, and ComposeBlock builds one block alone into the caller's vector. Both go
 * through ComposeCells, which copies runs of alike cells at once. LEDFieldPixels bounds picture
 * sizes before anything is allocated.
 */
#include "ledpanel/led_field_raster.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int BytesPerPixel = 3;

std::size_t PixelBytes(int pixels) { return static_cast<std::size_t>(pixels) * BytesPerPixel; }

// Only the first row is filled pixel by pixel, and the rows after it are copies of it; an empty
// picture needs nothing.
void FillBackground(std::vector<std::uint8_t>& pixels, int width, int height, Rgb background) {
  if (pixels.empty()) return;
  const std::size_t rowBytes = PixelBytes(width);
  for (std::size_t i = 0; i < rowBytes; i += BytesPerPixel) {
    pixels[i] = background.red;
    pixels[i + 1] = background.green;
    pixels[i + 2] = background.blue;
  }
  for (int row = 1; row < height; ++row)
    std::memcpy(&pixels[static_cast<std::size_t>(row) * rowBytes], pixels.data(), rowBytes);
}

}  // namespace

int LEDFieldPixels(int point, int padding, int cells) {
  if (point < 0 || padding < 0 || cells < 0) return -1;
  // Worked in long long so large inputs can't overflow before the check. Example: point 5, padding
  // 1 and 10 cells give 1 + 6 * 10 = 61 pixels.
  const long long pixels = padding + (static_cast<long long>(point) + padding) * cells;
  return pixels > MaxLEDPanelPixels ? -1 : static_cast<int>(pixels);
}

void LedFieldRaster::SetImages(std::vector<std::uint8_t> lit, std::vector<std::uint8_t> unlit,
                               int tileWidth, int tileHeight) {
  m_lit = std::move(lit);
  m_unlit = std::move(unlit);
  m_tileWidth = tileWidth;
  m_tileHeight = tileHeight;
}

// Zero tile sizes make HasImages false.
void LedFieldRaster::DropImages() { SetImages({}, {}, 0, 0); }

void LedFieldRaster::ComposeCells(const MatrixObject& field, const CellBlock& block,
                                  const LedLook& look, std::uint8_t* pixels, int width, int left,
                                  int top) const {
  // Without inactive LEDs the unlit image is null, and those cells keep the background. Inverted
  // swaps the images lit and unlit cells get, so with showInactive off the lit cells then show
  // only background.
  const std::uint8_t* inactive = look.showInactive ? m_unlit.data() : nullptr;
  const std::uint8_t* litImage = look.inverted ? inactive : m_lit.data();
  const std::uint8_t* unlitImage = look.inverted ? m_lit.data() : inactive;
  const std::size_t tileRowBytes = PixelBytes(m_tileWidth);
  for (int row = 0; row < block.rows; ++row) {
    const std::int8_t* cells =
        field.GetData() + (block.row + row) * field.GetWidth() + block.column;
    const int tileTop = top + m_tileHeight * row;
    for (int run = 0; run < block.columns;) {
      // A run of cells that show the same image is copied once and then doubled.
      const bool lit = IsLitCell(cells[run]);
      int end = run + 1;
      while (end < block.columns && IsLitCell(cells[end]) == lit) ++end;
      const std::uint8_t* image = lit ? litImage : unlitImage;
      if (image) {
        const std::size_t runBytes = tileRowBytes * static_cast<std::size_t>(end - run);
        for (int tileRow = 0; tileRow < m_tileHeight; ++tileRow) {
          std::uint8_t* out =
              pixels + PixelBytes((tileTop + tileRow) * width + left + run * m_tileWidth);
          std::memcpy(out, image + static_cast<std::size_t>(tileRow) * tileRowBytes, tileRowBytes);
          // Example: tiles 10 pixels wide (30 bytes) and a run of 5 cells (150 bytes): one tile
          // row is copied, the filled part doubles to 60 and then 120 bytes, and the last 30 bytes
          // follow, so four copies fill five tiles.
          for (std::size_t done = tileRowBytes; done < runBytes; done *= 2)
            std::memcpy(out + done, out, std::min(done, runBytes - done));
        }
      }
      run = end;
    }
  }
}

void LedFieldRaster::Compose(const MatrixObject& field, const LedLook& look) {
  // Padding is added once, before the first tile on each axis; the gaps between LEDs come from the
  // tiles' own padding strips.
  const int width = HasImages() ? look.padding + m_tileWidth * field.GetWidth() : 0;
  const int height = HasImages() ? look.padding + m_tileHeight * field.GetHeight() : 0;
  m_width = width;
  m_height = height;
  m_pixels.resize(PixelBytes(width * height));
  FillBackground(m_pixels, width, height, look.background);
  // The background is filled before this check, so a field without cells still gets its padded
  // background.
  if (!HasImages() || !field.HasCells()) return;
  ComposeCells(field, {0, 0, field.GetWidth(), field.GetHeight()}, look, m_pixels.data(), width,
               look.padding, look.padding);
}

void LedFieldRaster::ComposeBlock(const MatrixObject& field, const CellBlock& block,
                                  const LedLook& look, std::vector<std::uint8_t>& pixels) const {
  const int width = m_tileWidth * block.columns;
  const int height = m_tileHeight * block.rows;
  pixels.resize(PixelBytes(width * height));
  // Cells whose image is null leave this background showing, so it must be filled before the cells
  // are copied in.
  FillBackground(pixels, width, height, look.background);
  ComposeCells(field, block, look, pixels.data(), width, 0, 0);
}

Rgb LedFieldRaster::GetPixel(int x, int y) const {
  // Outside the picture, or when it has no pixels, the result is black, the default Rgb.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
  const std::size_t at = PixelBytes(y * m_width + x);
  return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
}
