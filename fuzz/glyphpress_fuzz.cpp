// Glyphpress's scan and title rendering over generated item folders: item, style
// and picture bytes of any kind, drawn on the in-memory surface.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "companion/image_loading.h"
#include "companion/item_scan.h"
#include "fuzz/fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path Title_Folder(int kind) {
  return Fuzz_Folder() / "countdown" / "title" / std::to_string(kind);
}

// The item folder, with the folders every input has, made once.
const fs::path& Item_Folder() {
  static const fs::path folder = [] {
    fs::create_directories(Fuzz_Folder() / "countdown" / "style" / "pics");
    for (int kind = 1; kind <= 4; ++kind) fs::create_directories(Title_Folder(kind));
    return Fuzz_Folder() / "countdown";
  }();
  return folder;
}

// Decoding takes as long as the pixels a picture's header claims: millions of them
// (Load_Image takes up to 7680 x 4320) run for tens of seconds under the sanitizers,
// past the fuzzer's timeout, and a few hundred thousand slow every run down. They go
// through the same decoder code as a small picture, so pictures claiming more than a
// surface's worth are left out; Load_Image's own size limits have their unit tests.
bool Claims_Many_Pixels(const std::string& bytes) {
  constexpr long long Most_Pixels = 1 << 15;  // the 288 x 87 surface and a little more
  const std::optional<Picture_Size> size = Claimed_Size(bytes);
  return size && static_cast<long long>(size->width) * size->height > Most_Pixels;
}

// Counts the titles drawn: each is also saved, and only then is there an image to remove.
class Counting_Window final : public Frame_Presenter {
 public:
  void Present(const Surface&) override { ++shown; }
  int shown = 0;
};

// The title images the scan wrote.
void Remove_Title_Images() {
  std::error_code ignored;
  for (int kind = 1; kind <= 4; ++kind)
    for (const auto& image : fs::directory_iterator(Title_Folder(kind), ignored))
      fs::remove(image.path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Title_Font font(TOCKWARD_SERIF_FONT);
  const fs::path& items = Item_Folder();
  const fs::path styles = items / "style";
  FuzzedDataProvider input(data, size);
  Fuzzed_Files files;
  // A picture style or two, so most inputs reach the renderer.
  for (int n = 0; n < 2; ++n) {
    std::string style = "3\r\npics\r\n" + input.ConsumeRandomLengthString(8) + "\r\n";
    style += input.ConsumeRandomLengthString(200);
    files.Write(styles / (std::to_string(n) + ".sty"), style);
  }
  for (int picture = 0; picture < 2; ++picture) {
    const std::string name = Fuzzed_Name(input, 8);
    const std::string bytes = input.ConsumeRandomLengthString(2048);
    if (!Claims_Many_Pixels(bytes)) files.Write(styles / "pics" / name, bytes);
  }
  // A few items reach every way the scan counts and renders; each more costs a
  // surface clear and a file.
  files.Write_From(input, items, {".cdw", ".ups", ".spw", ".sdw"}, 8);

  // One context for the whole process, as for a whole Glyphpress run: every title
  // clears the surface and sets its colour before it draws.
  static Counting_Window window;
  static Title_Context context{Fuzz_Folder().string(), font, window};
  window.shown = 0;
  Scan_Item_Files(context, "/countdown");
  if (window.shown > 0) Remove_Title_Images();
  return 0;
}
