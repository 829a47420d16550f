#pragma once

#include <ctime>
#include <string>

/// Writes the demo item folder <program folder>/countdown, its styles and the empty
/// title folders, with dates relative to now.
bool Write_Demo_Folder(const std::string& program_folder, std::time_t now);

/// The picture style's folder countdown/style/<name>/: digits, shape, background
/// and the "spw_" title picture.
bool Write_Demo_Pictures(const std::string& style_folder, const std::string& name);
