#pragma once

// What the item files must hold after saves that may have been cut short or refused.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace program_test {

/// "" when the bytes are a whole item file of the kind the extension names: every
/// line of the kind present and ending in CR LF, nothing after the last, the number
/// lines numbers; else what is wrong.
std::string Fault_In_Item_File(const std::string& extension, const std::string& bytes);

/// The lines, counted from 1, where two item files differ.
std::vector<int> Differing_Lines(const std::string& before, const std::string& after);

/// The files of a folder that the program takes for items, by name, with their bytes.
std::map<std::string, std::string> Item_Files(const std::filesystem::path& folder);

/// The other plain files of the folder: what interrupted saves left behind.
std::vector<std::string> Other_Files(const std::filesystem::path& folder);

}  // namespace program_test
