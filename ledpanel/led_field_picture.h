#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ledpanel/bounded_cache.h"
#include "ledpanel/led_field_raster.h"
#include "ledpanel/led_picture_planner.h"
#include "platform/kept_picture.h"

/// The picture of an LED field as the toolkit holds it. It changes only where the field
/// does: a scroll step moves the kept picture one LED and draws the LEDs that enter, a new
/// text draws the columns that differ, each from a small cache of drawn blocks, and only a
/// new look is composed and handed over whole. The pictures are kept where the window's
/// pixels are, so that a step costs the program next to nothing.
class LedFieldPicture {
 public:
  /// The window the picture is drawn on; none keeps it in memory.
  void DrawFor(const wxWindow* window) { m_window = window; }
  /// Each image is one LED with its padding strip, tileWidth x tileHeight pixels.
  void SetImages(const wxBitmap& lit, const wxBitmap& unlit, int tileWidth, int tileHeight);
  void DropImages();

  /// Brings the picture to field shown with look.
  void Update(const MatrixObject& field, const LedLook& look);
  /// Puts the picture on dc with its top-left corner at the origin.
  void DrawOn(wxDC& dc) const;
  /// The pixels the picture covers; none without images.
  wxSize GetSize() const;
  /// Puts the picture on the window at once, outside a paint; false when nothing was drawn.
  bool DrawNow(wxWindow& window) const { return m_front && m_front->Draw_Now(window); }

 private:
  using Buffer = platform::Kept_Picture;
  /// The window new pictures are kept beside; none keeps them in memory.
  const wxWindow* KeptBeside() const { return m_onServer ? m_window : nullptr; }
  std::unique_ptr<Buffer> MakeBuffer(wxSize size) const;
  void DrawWhole(const MatrixObject& field, const LedLook& look);
  void Move(int columns, int rows, const MatrixObject& field, const LedLook& look);
  const Buffer& Block(const MatrixObject& field, const CellBlock& block, const LedLook& look);
  void Restart();

  const wxWindow* m_window = nullptr;
  bool m_onServer = false;  // whether the buffers and blocks are kept on the X server
  LedFieldRaster m_raster;
  LedPicturePlanner m_planner;
  std::unique_ptr<Buffer> m_front;  // what is shown
  std::unique_ptr<Buffer> m_back;   // made at the first scroll step, for the moved picture
  BoundedCache<Buffer> m_blocks;
  LedLook m_blocksLook;  // the look every cached block was drawn with
  std::string m_key;
  std::vector<std::uint8_t> m_blockPixels;
};
