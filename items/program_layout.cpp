#include "items/program_layout.h"

namespace {

std::string Item_Folder(const std::string& program_folder) {
  return program_folder + std::string(ITEM_FOLDER);
}

}  // namespace

std::string Relative_Item_Folder() { return std::string(ITEM_FOLDER.substr(1)); }

std::string Relative_Item_Path(std::string_view name) {
  std::string path = Relative_Item_Folder() + "/";
  path += name;
  return path;
}

std::string Style_Path(const std::string& program_folder, int style_number, bool stopwatch) {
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
  return Title_Folder(program_folder, kind) + "/" + std::to_string(index) + ".png";
}
