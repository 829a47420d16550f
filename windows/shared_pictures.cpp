/*
 * Caches bitmaps by path for the whole program. Shared_Picture reads a path once through the
 * current reader and afterwards hands out the stored bitmap. A failed read is stored too, as an
 * empty bitmap. The reader is the guarded PNG reader unless Set_Picture_Reader has installed
 * another. The cache is never freed, only emptied by Forget_Shared_Pictures, after which each path
 * is read again.
 */
#include "windows/shared_pictures.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <map>
#include <optional>
#include <string>

#include "windows/picture_guard.h"

namespace {

class Guarded_Png_File_Reader : public Picture_Reader {
 public:
  wxBitmap Read(const wxString& path) override {
    // fn_str gives the name in the file system's encoding for the guarded read.
    const wxCharBuffer name = path.fn_str();
    const std::optional<std::string> bytes =
        Read_Guarded_Png(std::string(name.data(), name.length()));
    // No bytes means an empty bitmap, which the cache then keeps for this path.
    if (!bytes) return wxBitmap();
    const wxLogNull quiet;  // an unreadable picture only draws nothing
    // The PNG handler is registered on the first decode that finds none.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk()) return wxBitmap();
    return wxBitmap(image);
  }
};

// Null selects the built-in guarded reader, so passing null to Set_Picture_Reader restores it.
Picture_Reader* installed_reader = nullptr;

// Never destroyed: bitmaps must not be released after the toolkit has shut down.
std::map<wxString, wxBitmap>& Pictures() {
  static auto* pictures = new std::map<wxString, wxBitmap>;
  return *pictures;
}

}  // namespace

Picture_Reader& Guarded_Png_Reader() {
  static Guarded_Png_File_Reader reader;
  return reader;
}

Picture_Reader& Current_Picture_Reader() {
  return installed_reader ? *installed_reader : Guarded_Png_Reader();
}

void Set_Picture_Reader(Picture_Reader* reader) { installed_reader = reader; }

wxBitmap Shared_Picture(const wxString& path) {
  auto& pictures = Pictures();
  auto found = pictures.find(path);
  // On a miss the read result is stored whatever it is, so a missing file is tried only once.
  if (found == pictures.end())
    found = pictures.emplace(path, Current_Picture_Reader().Read(path)).first;
  return found->second;
}

void Forget_Shared_Pictures() { Pictures().clear(); }
