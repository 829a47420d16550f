#include "companion/title_leftovers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>

#include "companion/title_render.h"
#include "items/item_records.h"
#include "items/program_layout.h"
#include "platform/file_store.h"
#include "platform/folder_listing.h"

namespace {

constexpr std::string_view Temporary_Start = ".";
constexpr std::string_view Temporary_End = ".tmp";

// "<index>.png", as Title_Image_Path names the images.
bool Is_Title_Image_Name(std::string_view name) {
  constexpr std::string_view extension = ".png";
  if (!name.ends_with(extension)) return false;
  name.remove_suffix(extension.size());
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Png_Temporary> Png_Temporary_Of(std::string_view name) {
  if (!name.starts_with(Temporary_Start) || !name.ends_with(Temporary_End)) return std::nullopt;
  name.remove_prefix(Temporary_Start.size());
  name.remove_suffix(Temporary_End.size());
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || writer <= 0)
    return std::nullopt;
  return Png_Temporary{std::string(name.substr(0, dot)), writer};
}

bool Process_Runs(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

void Remove_Stale_Title_Temporaries(const std::string& program_folder) {
  for (int kind = KIND_COUNTDOWN; kind <= KIND_TIMER; ++kind) {
    const std::string folder = Title_Folder(program_folder, kind);
    platform::Remove_Stale_Temporaries(folder);
    for (const std::string& name : platform::List_Folder(folder)) {
      const auto temporary = Png_Temporary_Of(name);
      if (!temporary || !Is_Title_Image_Name(temporary->target) || Process_Runs(temporary->writer))
        continue;
      // Only a file the writer could have left: it never writes through a link.
      const std::string path = folder + "/" + name;
      struct stat entry {};
      if (lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode)) unlink(path.c_str());
    }
  }
}
