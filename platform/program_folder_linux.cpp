/*
 * Finds the running executable's folder through the /proc/self/exe link, and makes it the working
 * directory.
 */
#include <unistd.h>

#include <climits>
#include <vector>

#include "program_folder.h"

namespace platform {

std::string Program_Folder() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    // readlink writes no closing NUL and cuts a long path without saying so. A length equal to the
    // buffer may be cut, so the buffer is doubled and read again.
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return ".";
    if (static_cast<size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<size_t>(length));
      const auto slash = path.rfind('/');
      if (slash == std::string::npos) return ".";
      // A program at the root, as "/prog", gives "/" rather than an empty string.
      return slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool Enter_Program_Folder() { return chdir(Program_Folder().c_str()) == 0; }

}  // namespace platform
