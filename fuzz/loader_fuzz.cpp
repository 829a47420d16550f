// Load_Items over generated item folders: any names, tags and contents.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_folder.h"
#include "items/item_tables.h"
#include "items/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool entered = [] {
    std::filesystem::current_path(Fuzz_Folder());
    return true;
  }();
  (void)entered;
  Empty_Fuzz_Folder();
  FuzzedDataProvider input(data, size);
  Write_Fuzzed_Files(input, Fuzz_Folder() / "countdown", {".cdw", ".ups", ".spw", ".sdw", ".nof", ".sti", ".tim"});
  Make_Item_Tables();
  Load_Items("/countdown");
  if (Countdown_Count > MAX_ITEMS || Countup_Count > MAX_ITEMS) std::abort();
  for (int i = 0; i < Countdown_Count; ++i)
    if (!Countdowns[static_cast<size_t>(i)]) std::abort();
  Make_Item_Tables();
  return 0;
}
