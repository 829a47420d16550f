#pragma once

#include <string>

/// What Glyphpress reads of a style file <n>.sty: lines 1 to 3 and 29 to 33.
struct Title_Style {
  int skin = 0;                      ///< line 1; only SKIN_PICTURE gets a title image
  std::string folder;                ///< line 2, the picture folder in countdown/style/
  std::string picture;               ///< line 3, the picture under the title
  int red = 0, green = 0, blue = 0;  ///< lines 29 to 31, the title colour
  int centre_x = 0;                  ///< line 32
  int top = 0;                       ///< line 33
};

/// Reads a style file once; one that cannot be read gives every field 0 or empty.
Title_Style Read_Title_Style(const std::string& path);
