/*
 * Draws titles on the context's one surface with its font and hands each finished frame to the
 * presenter. Draw_Text_Centered turns a centre point into the top-left corner the font draws from.
 * Show_Test_Title and Render_Title_Image both clear the surface and set a colour before drawing,
 * since the same surface carries over from call to call. Render_Title_Image also saves the
 * presented surface as a PNG title image.
 */
#include "companion/title_render.h"

#include <algorithm>
#include <cstdint>

#include "companion/image_loading.h"
#include "companion/png_writer.h"
#include "items/item_records.h"
#include "items/program_layout.h"

namespace {

constexpr Colour White{255, 255, 255};

// Style colour numbers can be any int; clamping keeps them in a byte, so -5 gives 0 and 300 gives
// 255.
std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

int Draw_Text_Centered(Title_Context& context, double x, double y, std::string_view text,
                       bool centre_x, bool centre_y) {
  // Example: a text 100 pixels wide centred on x = 144 starts at 94.
  const double left = centre_x ? x - static_cast<double>(context.font.Text_Width(text)) / 2 : x;
  const double top = centre_y ? y - context.font.Text_Height() / 2.0 : y;
  // The conversion truncates toward zero: a left edge of -12.5 becomes -12.
  context.font.Draw(context.surface, static_cast<std::int64_t>(left),
                    static_cast<std::int64_t>(top), text);
  return 1;
}

void Show_Test_Title(Title_Context& context) {
  context.surface.Clear();
  context.surface.Set_Colour(White);
  Draw_Text_Centered(context, 144, 8, "Test Title", true, false);
  context.presenter.Present(context.surface);
}

void Render_Title_Image(Title_Context& context, std::string_view text, int kind, int index,
                        const Item_Style& style) {
  const auto* picture_style = std::get_if<Picture_Style>(&style);
  if (!picture_style) return;
  Surface& surface = context.surface;
  surface.Set_Colour(White);
  surface.Clear();
  const bool stopwatch_kind = kind == KIND_STOPWATCH || kind == KIND_TIMER;
  const auto picture =
      Load_Image(Picture_Path(context.program_folder, picture_style->folder,
                              (stopwatch_kind ? "spw_" : "") + picture_style->shape));
  if (!picture) return;
  surface.Draw_Image(*picture);
  const Title_Place& title = picture_style->title;
  surface.Set_Colour({Channel(title.red), Channel(title.green), Channel(title.blue)});
  Draw_Text_Centered(context, title.centre_x, title.top, text, true, false);
  context.presenter.Present(surface);
  // A missing title folder means no image, silently.
  Save_Png(Title_Image_Path(context.program_folder, kind, index), surface.Pixels());
}
