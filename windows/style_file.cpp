/*
 * Turns a style file into one of three style records, chosen by the skin kind on its first line.
 * Plain and LED files must read 1 on the next line, while a picture file goes straight on to its
 * folder name. A file that does not open, an unknown kind or that other second line gives the
 * empty monostate.
 */
#include "windows/style_file.h"

#include "items/item_records.h"
#include "items/line_file.h"

Item_Style Read_Style(const std::string& path) {
  Line_Stream style;
  if (!style.Open(path)) return {};
  switch (Read_Int(style)) {
    case SKIN_PLAIN: {
      if (Read_Int(style) != 1) return {};
      return Plain_Style{.text = Read_Line(style)};
    }
    case SKIN_LED: {
      if (Read_Int(style) != 1) return {};
      LED_Style led;
      led.size = Read_Int(style);
      led.colour = Read_Int(style);
      led.scroll = Read_Int(style);
      led.inactive = Read_Int(style);
      led.text = Read_Line(style);
      return led;
    }
    case SKIN_PICTURE: {
      Picture_Style picture;
      picture.folder = Read_Line(style);
      picture.shape = Read_Line(style);
      picture.background = Read_Line(style);
      // The twelve digit places come as an x line then a y line each, in place order.
      for (Draw_Point& place : picture.places) {
        place.x = Read_Int(style);
        place.y = Read_Int(style);
      }
      Title_Place& title = picture.title;
      title.red = Read_Int(style);
      title.green = Read_Int(style);
      title.blue = Read_Int(style);
      title.centre_x = Read_Int(style);
      title.top = Read_Int(style);
      return picture;
    }
    default: return {};
  }
}
