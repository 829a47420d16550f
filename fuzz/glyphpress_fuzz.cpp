// Glyphpress's scan and title rendering over generated item folders: item, style
// and picture bytes of any kind, drawn on the in-memory surface.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "companion/item_scan.h"
#include "fuzz/fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Title_Font font(TOCKWARD_SERIF_FONT);
  Empty_Fuzz_Folder();
  FuzzedDataProvider input(data, size);
  const fs::path items = Fuzz_Folder() / "countdown";
  const fs::path styles = items / "style";
  fs::create_directories(styles / "pics");
  for (int kind = 1; kind <= 4; ++kind) fs::create_directories(items / "title" / std::to_string(kind));
  // A picture style or two, so most inputs reach the renderer.
  for (int n = 0; n < 2; ++n) {
    std::string style = "3\r\npics\r\n" + input.ConsumeRandomLengthString(8) + "\r\n";
    style += input.ConsumeRandomLengthString(200);
    Write(styles / (std::to_string(n) + ".sty"), style);
  }
  for (int picture = 0; picture < 2; ++picture)
    Write(styles / "pics" / input.ConsumeRandomLengthString(8), input.ConsumeRandomLengthString(2048));
  Write_Fuzzed_Files(input, items, {".cdw", ".ups", ".spw", ".sdw"});

  No_Window no_window;
  Title_Context context{Fuzz_Folder().string(), font, no_window};
  Scan_Item_Files(context, "/countdown");
  return 0;
}
