#include "companion/title_style.h"

#include "items/line_file.h"

Title_Style Read_Title_Style(const std::string& path) {
  Line_Stream lines;
  lines.Open(path);
  Title_Style style;
  style.skin = Read_Int(lines);
  style.folder = Read_Line(lines);
  style.picture = Read_Line(lines);
  for (int line = 4; line <= 28; ++line) Read_Line(lines);  // the digit places belong to Tockward
  style.red = Read_Int(lines);
  style.green = Read_Int(lines);
  style.blue = Read_Int(lines);
  style.centre_x = Read_Int(lines);
  style.top = Read_Int(lines);
  return style;
}
