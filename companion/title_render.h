#pragma once

#include <string>
#include <string_view>

#include "companion/frame_presenter.h"
#include "companion/surface.h"
#include "companion/title_font.h"
#include "windows/style_file.h"

/// What one run draws with; all paths begin with the program folder.
struct Title_Context {
  std::string program_folder;
  Title_Font& font;
  Frame_Presenter& presenter;
  Surface surface = {};
};

/// Draws text in the drawing colour at (x, y): with centre_x, x is the text's
/// horizontal centre, else its left edge; with centre_y, y is its vertical centre,
/// else its top. The corner is truncated toward zero to a whole pixel. Returns 1.
int Draw_Text_Centered(Title_Context& context, double x, double y, std::string_view text,
                       bool centre_x, bool centre_y);

/// The window's first picture: "Test Title" in white on black, centred on x = 144, top 8.
void Show_Test_Title(Title_Context& context);

/// Draws an item's title on its style's picture, the shape image ("spw_" + it for
/// stopwatches and timers), shows it and saves it as the item's title image. A style
/// that is not a picture style, or a picture that cannot be loaded, makes no image
/// and leaves an earlier one in place.
void Render_Title_Image(Title_Context& context, std::string_view text, int kind, int index,
                        const Item_Style& style);
