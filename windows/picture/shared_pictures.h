#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "platform/seam.h"

// The picture files of the picture skins: each read once a run and shared by every
// frame that shows it (a copied bitmap shares its pixels).

/// Turns a picture file into a bitmap; tests put a recorder here.
class Picture_Reader {
 public:
  virtual ~Picture_Reader() = default;
  /// The empty bitmap, which draws nothing, for a file that is missing, refused by
  /// the picture guard or no PNG. Nothing is reported.
  virtual wxBitmap Read(const wxString& path) = 0;
};

/// Reads the file's bytes, lets the picture guard judge them, then decodes them.
Picture_Reader& Guarded_Png_Reader();
/// The reader in use; the default is Guarded_Png_Reader().
platform::Seam<Picture_Reader>& Picture_Reader_Seam();

/// The picture of a file, read on its first use; a file that was no picture stays
/// one for the run.
wxBitmap Shared_Picture(const wxString& path);
/// Drops every picture read, so that the frames built next read their files afresh.
void Forget_Shared_Pictures();
