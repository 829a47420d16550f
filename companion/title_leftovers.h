#pragma once

#include <sys/types.h>

#include <string>

/// Whether a process of this id runs now; one that is not ours to signal counts too.
bool Process_Runs(pid_t pid);

/// Removes from the title folders (countdown/title/1 to 4 of the program folder)
/// the temporaries of title images whose writing process no longer runs, as a
/// save killed half-way leaves them. Every other file stays.
void Remove_Stale_Title_Temporaries(const std::string& program_folder);
