/*
 * Opens targets on the Linux desktop. Shell_Command_For turns a target into a program and its
 * arguments: an executable "file:" path runs directly, and everything else goes to xdg-open.
 * Desktop_Opener starts that command detached. The seam starts on an opener that opens nothing.
 */
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/process_start.h"
#include "platform/shell_opener.h"

namespace platform {
namespace {

constexpr std::string_view FILE_PREFIX = "file:";

class Closed_Opener final : public Shell_Opener {
 public:
  void Open(const std::string&) override {}
};

class Desktop_Opener final : public Shell_Opener {
 public:
  void Open(const std::string& target) override {
    // The executable test is passed in so Shell_Command_For can be tried without real files. Here
    // it needs a regular file with execute permission.
    const Shell_Command command = Shell_Command_For(target, [](const std::string& path) {
      struct stat info {};
      return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
             access(path.c_str(), X_OK) == 0;
    });
    Start_Detached(command.program, command.arguments);  // a failure is not reported
  }
};

bool Is_File_Target(const std::string& target) {
  // The prefix is matched without regard to case, so "FILE:" and "File:" count too.
  return target.size() >= FILE_PREFIX.size() &&
         strncasecmp(target.c_str(), FILE_PREFIX.data(), FILE_PREFIX.size()) == 0;
}

/// Characters a file address carries as they are; the rest is written as %XX.
bool Is_Address_Character(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

std::string Percent_Encoded(const std::string& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : path) {
    if (Is_Address_Character(c)) {
      encoded.push_back(static_cast<char>(c));
    } else {
      encoded.push_back('%');
      // Each other byte becomes two upper-case hex digits; a space, 0x20, gives "%20".
      encoded.push_back(HEX[c >> 4]);
      encoded.push_back(HEX[c & 15]);
    }
  }
  return encoded;
}

}  // namespace

Seam<Shell_Opener>& Shell_Opener_Seam() {
  static Closed_Opener closed;
  static Seam<Shell_Opener> seam(closed);
  return seam;
}

Shell_Opener& Desktop_Shell_Opener() {
  static Desktop_Opener opener;
  return opener;
}

Shell_Command Shell_Command_For(const std::string& target,
                                const std::function<bool(const std::string&)>& is_executable) {
  if (!Is_File_Target(target)) return {"xdg-open", {target}};
  const std::string rest = target.substr(FILE_PREFIX.size());
  const size_t hash = rest.find('#');
  const std::string path = rest.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : rest.substr(hash);
  if (is_executable(path)) return {path, {}};
  // "file:" followed by "//" is an address already; a plain path becomes one.
  if (path.rfind("//", 0) == 0 || path.empty() || path[0] != '/') return {"xdg-open", {target}};
  return {"xdg-open", {"file://" + Percent_Encoded(path) + anchor}};
}

}  // namespace platform
