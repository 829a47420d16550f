/*
 * Builds the paths of the item folder and of its style, picture and title files by plain string
 * joining after a program folder, and tests title image names. Relative_Folder drops the leading
 * '/' of a folder name so that it names the same folder from the working directory.
 */
#include "items/program_layout.h"

#include <algorithm>

namespace {

constexpr std::string_view TITLE_IMAGE_END = ".png";

std::string Item_Folder(const std::string& program_folder) {
  return Folder_In(program_folder, ITEM_FOLDER);
}

}  // namespace

std::string Folder_In(const std::string& program_folder, std::string_view folder) {
  std::string path = program_folder;
  path += folder;
  return path;
}

std::string Relative_Folder(std::string_view folder) {
  // Only one '/' is removed: "/countdown" gives "countdown", and "/" or "" gives ".".
  if (folder.starts_with('/')) folder.remove_prefix(1);
  // The working directory itself when nothing follows it.
  return folder.empty() ? std::string(".") : std::string(folder);
}

std::string Relative_Item_Folder() { return Relative_Folder(ITEM_FOLDER); }

std::string Relative_Item_Path(std::string_view name) {
  std::string path = Relative_Item_Folder() + "/";
  path += name;
  return path;
}

std::string Style_Path(const std::string& program_folder, int style_number, bool stopwatch) {
  // For program folder "/opt/t", style 3 and a stopwatch, this gives
  // "/opt/t/countdown/style/3.sty_spw".
  return Item_Folder(program_folder) + "/style/" + std::to_string(style_number) +
         (stopwatch ? ".sty_spw" : ".sty");
}

std::string Picture_Path(const std::string& program_folder, std::string_view picture_folder,
                         std::string_view file) {
  std::string path = Item_Folder(program_folder) + "/style/";
  path += picture_folder;
  path += '/';
  path += file;
  return path;
}

std::string Title_Folder(const std::string& program_folder, int kind) {
  return Item_Folder(program_folder) + "/title/" + std::to_string(kind);
}

std::string Title_Image_Path(const std::string& program_folder, int kind, int index) {
  return Title_Folder(program_folder, kind) + "/" + std::to_string(index) +
         std::string(TITLE_IMAGE_END);
}

bool Is_Title_Image_Name(std::string_view name) {
  if (!name.ends_with(TITLE_IMAGE_END)) return false;
  name.remove_suffix(TITLE_IMAGE_END.size());
  // The part before ".png" must be all decimal digits: "07.png" passes, while ".png" and "1a.png"
  // do not; the suffix match is case-sensitive.
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
