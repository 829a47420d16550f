/*
 * Keeps the field's picture in a toolkit buffer and brings it up to date with as little drawing as
 * it can. Update asks the planner what changed. A whole plan composes the raster and puts all its
 * pixels into the front buffer. A patch first moves the kept picture by one LED through the back
 * buffer, then puts cached block pictures where the field changed. Cached blocks are dropped
 * whenever the look, the images or the buffers' place changes, because they were drawn for those.
 */
#include "ledpanel/led_field_picture.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// wxImage keeps its RGB bytes packed, three per pixel and row by row, which is the layout the
// raster composes from; any alpha is held apart and is not copied.
std::vector<std::uint8_t> RgbPixels(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
  std::vector<std::uint8_t> pixels(bytes);
  std::memcpy(pixels.data(), image.GetData(), bytes);
  return pixels;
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

// New images make every kept picture and cached block stale, so the planner forgets what is shown
// and the next update draws whole.
void LedFieldPicture::Restart() {
  m_planner.Forget();
  m_blocks.Clear();
}

wxSize LedFieldPicture::GetSize() const {
  return m_front ? wxSize(m_front->Width(), m_front->Height()) : wxSize(0, 0);
}

std::unique_ptr<LedFieldPicture::Buffer> LedFieldPicture::MakeBuffer(wxSize size) const {
  return std::make_unique<Buffer>(KeptBeside(), size.x, size.y);
}

void LedFieldPicture::Update(const MatrixObject& field, const LedLook& look) {
  if (!m_raster.HasImages()) {
    m_front.reset();
    m_back.reset();
    return;
  }
  // A window that got its X window since takes pictures kept on the server from here.
  const bool onServer = Buffer::Kept_On_Server(m_window);
  // Buffers and blocks of one place can't be mixed with those of the other, so a change drops them
  // all; the null front then forces a whole drawing even when the planner would patch.
  if (onServer != m_onServer) {
    m_onServer = onServer;
    m_front.reset();
    m_back.reset();
    m_blocks.Clear();
  }
  // The cache key holds only the lit pattern, so blocks drawn with another look would otherwise be
  // found and reused.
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
  // Blocks are placed in LEDs from the padded corner: with padding 4 and tiles 10 wide, column 3
  // lands at x = 34.
  for (const CellBlock& block : update.blocks)
    m_front->Put(Block(field, block, look), look.padding + block.column * m_raster.GetTileWidth(),
                 look.padding + block.row * m_raster.GetTileHeight());
}

void LedFieldPicture::DrawWhole(const MatrixObject& field, const LedLook& look) {
  m_raster.Compose(field, look);
  const wxSize size(m_raster.GetWidth(), m_raster.GetHeight());
  // A field with no width or height leaves nothing to show; forgetting makes the next non-empty
  // field draw whole.
  if (size.x <= 0 || size.y <= 0) {
    m_front.reset();
    m_back.reset();
    m_planner.Forget();
    return;
  }
  // A back buffer of the old size can't take a move, so it is dropped and made again at the next
  // scroll step.
  if (!m_front || GetSize() != size) {
    m_front = MakeBuffer(size);
    m_back.reset();
    // Room for twice the picture's pixels: a text's glyph columns and a scroll's rows.
    m_blocks.SetBudget(2 * static_cast<std::size_t>(size.x) * size.y);
  }
  m_front->Put_Pixels(m_raster.GetPixels(), size.x, size.y, 0, 0);
  // The moved picture keeps the padding around the field from here.
  if (m_back) m_back->Put(*m_front, 0, 0);
}

void LedFieldPicture::Move(int columns, int rows, const MatrixObject& field, const LedLook& look) {
  if (!m_back) {
    m_back = MakeBuffer(GetSize());
    m_back->Put(*m_front, 0, 0);
  }
  // The kept part of the field moves; what it leaves is among the blocks drawn next.
  const int dx = columns * m_raster.GetTileWidth();
  const int dy = rows * m_raster.GetTileHeight();
  if (look.padding == 0) {
    // Nothing but LEDs: the whole picture moves.
    m_back->Put(*m_front, dx, dy);
  } else {
    // With padding, only the field's LEDs move, so the padding strip is never shifted onto them.
    // Example: tiles 10 wide, 20 LEDs, a move right by one: dx is 10, and 190 pixels go from x =
    // padding to x = padding + 10; column 0 then comes as an entering block.
    const int width = m_raster.GetTileWidth() * field.GetWidth() - std::abs(dx);
    const int height = m_raster.GetTileHeight() * field.GetHeight() - std::abs(dy);
    m_back->Put_Part(*m_front, look.padding + std::max(-dx, 0), look.padding + std::max(-dy, 0),
                     width, height, look.padding + std::max(dx, 0), look.padding + std::max(dy, 0));
  }
  // The old front becomes the back and takes the next move.
  std::swap(m_front, m_back);
}

const LedFieldPicture::Buffer& LedFieldPicture::Block(const MatrixObject& field,
                                                      const CellBlock& block, const LedLook& look) {
  // The key: the block's size, then one byte for each of its LEDs, lit or not.
  const std::size_t sizeBytes = 2 * sizeof(int);
  // The position is left out of the key, since under one look equal patterns look alike anywhere,
  // so a glyph column drawn once is reused wherever it comes back.
  m_key.resize(sizeBytes + static_cast<std::size_t>(block.columns) * block.rows);
  std::memcpy(m_key.data(), &block.columns, sizeof(int));
  std::memcpy(m_key.data() + sizeof(int), &block.rows, sizeof(int));
  char* __restrict leds = m_key.data() + sizeBytes;
  for (int row = block.row; row < block.row + block.rows; ++row) {
    const std::int8_t* __restrict cells = field.GetData() + row * field.GetWidth() + block.column;
    for (int column = 0; column < block.columns; ++column)
      *leds++ = IsLitCell(cells[column]) ? '1' : '0';
  }
  // The reference points into the cache; Update puts it at once, before any other block is looked
  // up.
  if (const Buffer* drawn = m_blocks.Find(m_key)) return *drawn;
  m_raster.ComposeBlock(field, block, look, m_blockPixels);
  const int width = block.columns * m_raster.GetTileWidth();
  const int height = block.rows * m_raster.GetTileHeight();
  Buffer drawn(KeptBeside(), width, height);
  drawn.Put_Pixels(m_blockPixels.data(), width, height, 0, 0);
  // Each block's pixel count is weighed against the budget set in DrawWhole.
  return m_blocks.Add(m_key, std::move(drawn), static_cast<std::size_t>(width) * height);
}

void LedFieldPicture::DrawOn(wxDC& dc) const {
  if (m_front) m_front->Draw_On(dc);
}
