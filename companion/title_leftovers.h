#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

/// A temporary as an earlier Glyphpress named it, ".<image>.<pid>.tmp": the name it
/// was saved under and the process that wrote it.
struct Png_Temporary {
  std::string target;
  pid_t writer = 0;
};

/// What a file name says as such a temporary; nothing for any other name.
std::optional<Png_Temporary> Png_Temporary_Of(std::string_view name);

/// Whether a process of this id runs now; one that is not ours to signal counts too.
bool Process_Runs(pid_t pid);

/// Removes from the title folders (countdown/title/1 to 4 of the program folder)
/// the temporaries of title images whose writing process no longer runs, as a
/// save killed half-way leaves them, in the file store's names and in those of an
/// earlier Glyphpress. Every other file stays.
void Remove_Stale_Title_Temporaries(const std::string& program_folder);
