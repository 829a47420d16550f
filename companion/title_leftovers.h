#pragma once

#include <string>

/// Removes from the title folders (countdown/title/1 to 4 of the program folder)
/// the temporaries of title images whose writing process no longer runs, as a
/// save killed half-way leaves them, also those in the earlier form of their names.
/// Every other file stays.
void Remove_Stale_Title_Temporaries(const std::string& program_folder);
