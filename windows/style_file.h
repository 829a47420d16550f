#pragma once

#include <array>
#include <string>
#include <variant>

/// Plain text: line 2 reads 1, line 3 is kept.
struct Plain_Style {
  std::string text;
};

/// LED dot matrix: the panel settings of lines 3 to 6 and the text of line 7.
struct LED_Style {
  int size = 0;
  int colour = 0;
  int scroll = 0;
  int inactive = 0;
  std::string text;
};

struct Draw_Point {
  int x = 0;
  int y = 0;
};

inline constexpr int DIGIT_PLACES = 12;

/// Where Glyphpress draws an item's name on its title image, and in which colour.
struct Title_Place {
  int red = 0, green = 0, blue = 0;
  int centre_x = 0;  ///< the horizontal centre of the name
  int top = 0;
};

/// Shaped picture: folder, shape and background images, the twelve digit places, and
/// the title's place (lines 29 to 33), which only Glyphpress draws with.
struct Picture_Style {
  std::string folder;
  std::string shape;  ///< also the picture under Glyphpress's title
  std::string background;
  std::array<Draw_Point, DIGIT_PLACES> places{};
  Title_Place title;
};

/// What a style file asks for; monostate when it builds no frame (a missing or
/// unreadable file, an unknown skin kind, or a line 2 other than 1).
using Item_Style = std::variant<std::monostate, Plain_Style, LED_Style, Picture_Style>;

/// The one reading of a style file, for both programs.
Item_Style Read_Style(const std::string& path);
