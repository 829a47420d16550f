// Open_URL's rule over any text: the result is always something an opener can take,
// and a path result never climbs above its root.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "items/open_url.h"

namespace {

bool Starts_With(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool everything_exists = input.ConsumeBool();
  const std::string target = input.ConsumeRemainingBytesAsString();
  const std::string result = URL_Target(target, "/home/user/Tockward",
                                        [&](const std::string&) { return everything_exists; });
  if (!Starts_With(result, "http:") && !Starts_With(result, "https:") &&
      !Starts_With(result, "file:") && !Starts_With(result, "HTTP") && result != target)
    std::abort();
  if (Starts_With(result, "file:") && result != target) {
    std::string path = result.substr(
        5, result.find('#') == std::string::npos ? std::string::npos : result.find('#') - 5);
    // A network root runs up to the next "/", whatever its host is called.
    if (Starts_With(path, "//")) path.erase(0, std::min(path.size(), path.find('/', 2)));
    if (path.find("/../") != std::string::npos || path.find("/./") != std::string::npos)
      std::abort();
  }
  return 0;
}
