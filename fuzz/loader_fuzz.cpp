// Load_Items over generated item folders: any names, tags and contents.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_folder.h"
#include "items/item_tables.h"
#include "items/loader.h"

namespace {

namespace fs = std::filesystem;

// The loader reads the working directory + folder; the scratch folder is reached
// from wherever the fuzzer runs, so relative corpus paths keep working.
const fs::path& Item_Folder() {
  static const fs::path folder = [] {
    fs::create_directory(Fuzz_Folder() / "countdown");
    return Fuzz_Folder() / "countdown";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = "/" + fs::relative(Item_Folder(), fs::current_path()).string();
  FuzzedDataProvider input(data, size);
  Fuzzed_Files files;
  files.Write_From(input, Item_Folder(), {".cdw", ".ups", ".spw", ".sdw", ".nof", ".sti", ".tim"},
                   32);
  Make_Item_Tables();
  Load_Items(folder);
  if (Countdown_Count > MAX_ITEMS || Countup_Count > MAX_ITEMS) std::abort();
  for (int i = 0; i < Countdown_Count; ++i)
    if (!Countdowns[static_cast<size_t>(i)]) std::abort();
  // Every record freed again: an input that ends with more allocations than frees
  // sends libFuzzer into its slow leak check.
  Make_Item_Tables();
  return 0;
}
