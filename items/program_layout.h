#pragma once

#include <string>
#include <string_view>

// Where Tockward and Glyphpress find the item folder and what lies in it. Both
// programs link this, so the names below are the contract between them; every path
// begins with the program folder it is given.

/// The item folder after the program folder (or after the working directory, which
/// Tockward makes the program folder).
inline constexpr std::string_view ITEM_FOLDER = "/countdown";

/// The folder named after the program folder, as ITEM_FOLDER names the item folder.
std::string Folder_In(const std::string& program_folder, std::string_view folder);

/// The same folder from the working directory, which Tockward makes the program
/// folder: "countdown" for ITEM_FOLDER.
std::string Relative_Folder(std::string_view folder);

/// "countdown", relative to the working directory: where Tockward reads and writes
/// its items.
std::string Relative_Item_Folder();

/// countdown/<name>, relative to the working directory.
std::string Relative_Item_Path(std::string_view name);

/// <program folder>/countdown/style/<n>.sty, or .sty_spw for stopwatches and timers;
/// n in plain decimal.
std::string Style_Path(const std::string& program_folder, int style_number, bool stopwatch);

/// <program folder>/countdown/style/<picture folder>/<file>
std::string Picture_Path(const std::string& program_folder, std::string_view picture_folder,
                         std::string_view file);

/// <program folder>/countdown/title/<kind>
std::string Title_Folder(const std::string& program_folder, int kind);

/// <program folder>/countdown/title/<kind>/<index>.png
std::string Title_Image_Path(const std::string& program_folder, int kind, int index);

/// True for "<index>.png", the name of a title image in its folder.
bool Is_Title_Image_Name(std::string_view name);
