/*
 * Caches decoded picture files by path. Shared_Picture reads a path on its first use through the
 * reader that the seam holds, then keeps the bitmap, an empty one included. Later calls return
 * copies of the kept bitmap until Forget_Shared_Pictures clears the map.
 */
#include "windows/picture/shared_pictures.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <map>
#include <optional>
#include <string>

#include "windows/picture/picture_guard.h"

namespace {

class Guarded_Png_File_Reader : public Picture_Reader {
 public:
  wxBitmap Read(const wxString& path) override {
    // The path in the file system's encoding, for the byte-level read.
    const wxCharBuffer name = path.fn_str();
    const std::optional<std::string> bytes =
        Read_Guarded_Png(std::string(name.data(), name.length()));
    if (!bytes) return wxBitmap();
    const wxLogNull quiet;  // an unreadable picture only draws nothing
    // The PNG handler is added only when none is registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    wxImage image;
    // A decode failure gives the empty bitmap, as a refused file does.
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk()) return wxBitmap();
    return wxBitmap(image);
  }
};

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

platform::Seam<Picture_Reader>& Picture_Reader_Seam() {
  static platform::Seam<Picture_Reader> seam(Guarded_Png_Reader());
  return seam;
}

wxBitmap Shared_Picture(const wxString& path) {
  auto& pictures = Pictures();
  auto found = pictures.find(path);
  // A failed read is stored too, so a bad file is not read again in this run.
  if (found == pictures.end())
    found = pictures.emplace(path, Picture_Reader_Seam().Current().Read(path)).first;
  return found->second;
}

void Forget_Shared_Pictures() { Pictures().clear(); }
