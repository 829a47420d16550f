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

/// Shaped picture: folder, shape and background images, and the twelve digit places.
struct Picture_Style {
  std::string folder;
  std::string shape;
  std::string background;
  std::array<Draw_Point, DIGIT_PLACES> places{};
};

/// What a style file asks for; monostate when it builds no frame (a missing or
/// unreadable file, an unknown skin kind, or a line 2 other than 1).
using Item_Style = std::variant<std::monostate, Plain_Style, LED_Style, Picture_Style>;

Item_Style Read_Style(const std::string& path);
