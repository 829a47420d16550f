#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ledpanel/bounded_cache.h"
#include "ledpanel/led_field_raster.h"
#include "ledpanel/led_picture_planner.h"

/// The picture of an LED field as the toolkit holds it. It changes only where the field
/// does: a scroll step moves the kept picture one LED and draws the LEDs that enter, a new
/// text draws the columns that differ, each from a small cache of drawn blocks, and only a
/// new look is composed and handed over whole.
class LedFieldPicture {
 public:
  /// Each image is one LED with its padding strip, tileWidth x tileHeight pixels.
  void SetImages(const wxBitmap& lit, const wxBitmap& unlit, int tileWidth, int tileHeight);
  void DropImages();

  /// Brings the picture to field shown with look.
  void Update(const MatrixObject& field, const LedLook& look);
  /// Puts the picture on dc with its top-left corner at the origin.
  void DrawOn(wxDC& dc) const;
  /// The pixels the picture covers; none without images.
  wxSize GetSize() const;
  /// The picture itself; none without images.
  const wxBitmap* Picture() const { return m_front ? &m_front->bitmap : nullptr; }

 private:
  struct Buffer {
    explicit Buffer(wxSize size) : bitmap(size), dc(bitmap) {}
    wxBitmap bitmap;
    wxMemoryDC dc;
  };
  void DrawWhole(const MatrixObject& field, const LedLook& look);
  void Move(int columns, int rows, const MatrixObject& field, const LedLook& look);
  const wxBitmap& Block(const MatrixObject& field, const CellBlock& block, const LedLook& look);
  void Restart();

  LedFieldRaster m_raster;
  LedPicturePlanner m_planner;
  std::unique_ptr<Buffer> m_front;  // what is shown
  std::unique_ptr<Buffer> m_back;   // made at the first scroll step, for the moved picture
  BoundedCache<wxBitmap> m_blocks;
  LedLook m_blocksLook;  // the look every cached block was drawn with
  std::string m_key;
  std::vector<std::uint8_t> m_blockPixels;
};
