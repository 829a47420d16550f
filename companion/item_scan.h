#pragma once

#include <string>

#include "companion/title_render.h"

/// Renders the title of every countdown, count-up, stopwatch and timer of the
/// program folder + folder whose <n>.sty is a picture style. An item's index is its
/// place among the item files of its kind in listing order, by the item-entry rule
/// that Tockward's loader follows, whether or not it gets an image.
void Scan_Item_Files(Title_Context& context, const std::string& folder);
