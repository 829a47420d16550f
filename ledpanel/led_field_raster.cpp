#include "ledpanel/led_field_raster.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int BytesPerPixel = 3;

constexpr bool IsLit(int cell) { return cell >= 1 && cell <= 7; }

}  // namespace

int LEDFieldPixels(int point, int padding, int cells) {
  if (point < 0 || padding < 0 || cells < 0) return -1;
  const long long pixels = padding + (static_cast<long long>(point) + padding) * cells;
  return pixels > MaxLEDPanelPixels ? -1 : static_cast<int>(pixels);
}

void LedFieldRaster::SetImages(std::vector<std::uint8_t> lit, std::vector<std::uint8_t> unlit,
                               int tileWidth, int tileHeight) {
  m_lit = std::move(lit);
  m_unlit = std::move(unlit);
  m_tileWidth = tileWidth;
  m_tileHeight = tileHeight;
  m_composed.valid = false;
}

void LedFieldRaster::DropImages() { SetImages({}, {}, 0, 0); }

bool LedFieldRaster::SameAsComposed(const MatrixObject& field, int padding, bool inverted,
                                    bool showInactive, Rgb background) const {
  const Inputs& last = m_composed;
  if (!last.valid || last.columns != field.GetWidth() || last.rows != field.GetHeight() ||
      last.padding != padding || last.inverted != inverted || last.showInactive != showInactive ||
      last.background != background)
    return false;
  return field.GetLength() == 0 ||
         std::memcmp(last.cells.data(), field.GetData(), last.cells.size()) == 0;
}

void LedFieldRaster::Remember(const MatrixObject& field, int padding, bool inverted,
                              bool showInactive, Rgb background) {
  Inputs& last = m_composed;
  if (field.HasCells())
    last.cells.assign(field.GetData(), field.GetData() + field.GetLength());
  else
    last.cells.clear();
  last.columns = field.GetWidth();
  last.rows = field.GetHeight();
  last.padding = padding;
  last.inverted = inverted;
  last.showInactive = showInactive;
  last.background = background;
  last.valid = true;
}

void LedFieldRaster::FillBackground(Rgb background) {
  if (m_pixels.empty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(m_width) * BytesPerPixel;
  for (std::size_t i = 0; i < rowBytes; i += BytesPerPixel) {
    m_pixels[i] = background.red;
    m_pixels[i + 1] = background.green;
    m_pixels[i + 2] = background.blue;
  }
  for (int row = 1; row < m_height; ++row)
    std::memcpy(&m_pixels[static_cast<std::size_t>(row) * rowBytes], m_pixels.data(), rowBytes);
}

void LedFieldRaster::ComposeRow(const std::int8_t* cells, int columns, int left, int top,
                                const std::uint8_t* litImage, const std::uint8_t* unlitImage) {
  const std::size_t tileRowBytes = static_cast<std::size_t>(m_tileWidth) * BytesPerPixel;
  for (int run = 0; run < columns;) {
    // A run of cells that show the same image is copied once and then doubled.
    const bool lit = IsLit(cells[run]);
    int end = run + 1;
    while (end < columns && IsLit(cells[end]) == lit) ++end;
    const std::uint8_t* image = lit ? litImage : unlitImage;
    if (image) {
      const std::size_t runBytes = tileRowBytes * static_cast<std::size_t>(end - run);
      for (int tileRow = 0; tileRow < m_tileHeight; ++tileRow) {
        std::uint8_t* out = &m_pixels[(static_cast<std::size_t>(top + tileRow) * m_width + left +
                                       run * m_tileWidth) *
                                      BytesPerPixel];
        std::memcpy(out, image + static_cast<std::size_t>(tileRow) * tileRowBytes, tileRowBytes);
        for (std::size_t done = tileRowBytes; done < runBytes; done *= 2)
          std::memcpy(out + done, out, std::min(done, runBytes - done));
      }
    }
    run = end;
  }
}

bool LedFieldRaster::Compose(const MatrixObject& field, int padding, bool inverted,
                             bool showInactive, Rgb background) {
  if (SameAsComposed(field, padding, inverted, showInactive, background)) return false;
  Remember(field, padding, inverted, showInactive, background);

  const int width = HasImages() ? padding + m_tileWidth * field.GetWidth() : 0;
  const int height = HasImages() ? padding + m_tileHeight * field.GetHeight() : 0;
  if (width != m_width || height != m_height) {
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel);
  }
  FillBackground(background);
  if (!HasImages() || !field.HasCells()) return true;

  const std::uint8_t* inactive = showInactive ? m_unlit.data() : nullptr;
  const std::uint8_t* litImage = inverted ? inactive : m_lit.data();
  const std::uint8_t* unlitImage = inverted ? m_lit.data() : inactive;
  for (int row = 0; row < field.GetHeight(); ++row)
    ComposeRow(field.GetData() + row * field.GetWidth(), field.GetWidth(), padding,
               padding + m_tileHeight * row, litImage, unlitImage);
  return true;
}

Rgb LedFieldRaster::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * BytesPerPixel;
  return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
}
