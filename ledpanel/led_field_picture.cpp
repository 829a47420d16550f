#include "ledpanel/led_field_picture.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

std::vector<std::uint8_t> RgbPixels(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
  std::vector<std::uint8_t> pixels(bytes);
  std::memcpy(pixels.data(), image.GetData(), bytes);
  return pixels;
}

wxBitmap ToBitmap(std::uint8_t* pixels, int width, int height) {
  return wxBitmap(wxImage(width, height, pixels, true));
}

}  // namespace

void LedFieldPicture::SetImages(const wxBitmap& lit, const wxBitmap& unlit, int tileWidth,
                                int tileHeight) {
  m_raster.SetImages(RgbPixels(lit), RgbPixels(unlit), tileWidth, tileHeight);
  Restart();
}

void LedFieldPicture::DropImages() {
  m_raster.DropImages();
  Restart();
}

void LedFieldPicture::Restart() {
  m_planner.Forget();
  m_blocks.Clear();
}

wxSize LedFieldPicture::GetSize() const {
  return m_front ? m_front->bitmap.GetSize() : wxSize(0, 0);
}

void LedFieldPicture::Update(const MatrixObject& field, const LedLook& look) {
  if (!m_raster.HasImages()) {
    m_front.reset();
    m_back.reset();
    return;
  }
  if (look != m_blocksLook) {
    m_blocks.Clear();
    m_blocksLook = look;
  }
  const LedPictureUpdate& update = m_planner.Plan(field, look);
  if (update.kind == LedPictureUpdate::Kind::Whole || !m_front) {
    DrawWhole(field, look);
    return;
  }
  if (update.shiftColumns != 0 || update.shiftRows != 0)
    Move(update.shiftColumns, update.shiftRows, field, look);
  for (const CellBlock& block : update.blocks)
    m_front->dc.DrawBitmap(Block(field, block, look),
                           look.padding + block.column * m_raster.GetTileWidth(),
                           look.padding + block.row * m_raster.GetTileHeight(), false);
}

void LedFieldPicture::DrawWhole(const MatrixObject& field, const LedLook& look) {
  m_raster.Compose(field, look);
  const wxSize size(m_raster.GetWidth(), m_raster.GetHeight());
  if (size.x <= 0 || size.y <= 0) {
    m_front.reset();
    m_back.reset();
    m_planner.Forget();
    return;
  }
  if (!m_front || m_front->bitmap.GetSize() != size) {
    m_front = std::make_unique<Buffer>(size);
    m_back.reset();
    // Room for twice the picture's pixels: a text's glyph columns and a scroll's rows.
    m_blocks.SetBudget(2 * static_cast<std::size_t>(size.x) * size.y);
  }
  const wxBitmap whole = ToBitmap(m_raster.GetPixels(), size.x, size.y);
  m_front->dc.DrawBitmap(whole, 0, 0, false);
  // The moved picture keeps the padding around the field from here.
  if (m_back) m_back->dc.DrawBitmap(whole, 0, 0, false);
}

void LedFieldPicture::Move(int columns, int rows, const MatrixObject& field, const LedLook& look) {
  if (!m_back) {
    m_back = std::make_unique<Buffer>(m_front->bitmap.GetSize());
    m_back->dc.DrawBitmap(m_front->bitmap, 0, 0, false);
  }
  // The kept part of the field moves; what it leaves is among the blocks drawn next.
  const int dx = columns * m_raster.GetTileWidth();
  const int dy = rows * m_raster.GetTileHeight();
  if (look.padding == 0) {
    // Nothing but LEDs: the whole picture moves, which the toolkit does more cheaply.
    m_back->dc.DrawBitmap(m_front->bitmap, dx, dy, false);
  } else {
    const int width = m_raster.GetTileWidth() * field.GetWidth() - std::abs(dx);
    const int height = m_raster.GetTileHeight() * field.GetHeight() - std::abs(dy);
    m_back->dc.Blit(look.padding + std::max(dx, 0), look.padding + std::max(dy, 0), width, height,
                    &m_front->dc, look.padding + std::max(-dx, 0), look.padding + std::max(-dy, 0));
  }
  std::swap(m_front, m_back);
}

const wxBitmap& LedFieldPicture::Block(const MatrixObject& field, const CellBlock& block,
                                       const LedLook& look) {
  // The key: the block's size, then one byte for each of its LEDs, lit or not.
  const std::size_t sizeBytes = 2 * sizeof(int);
  m_key.resize(sizeBytes + static_cast<std::size_t>(block.columns) * block.rows);
  std::memcpy(m_key.data(), &block.columns, sizeof(int));
  std::memcpy(m_key.data() + sizeof(int), &block.rows, sizeof(int));
  char* __restrict leds = m_key.data() + sizeBytes;
  for (int row = block.row; row < block.row + block.rows; ++row) {
    const std::int8_t* __restrict cells = field.GetData() + row * field.GetWidth() + block.column;
    for (int column = 0; column < block.columns; ++column)
      *leds++ = IsLitCell(cells[column]) ? '1' : '0';
  }
  if (const wxBitmap* drawn = m_blocks.Find(m_key)) return *drawn;
  m_raster.ComposeBlock(field, block, look, m_blockPixels);
  const int width = block.columns * m_raster.GetTileWidth();
  const int height = block.rows * m_raster.GetTileHeight();
  return m_blocks.Add(m_key, ToBitmap(m_blockPixels.data(), width, height),
                      static_cast<std::size_t>(width) * height);
}

void LedFieldPicture::DrawOn(wxDC& dc) const {
  if (m_front) dc.DrawBitmap(m_front->bitmap, 0, 0, false);
}
