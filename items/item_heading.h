#pragma once

#include <optional>
#include <string>

#include "items/item_entries.h"

/// What names an item's frames: its kind number, its name and its style number.
struct Item_Heading {
  int kind = 0;
  std::string name;
  int window_type = 0;
};

/// The heading of a countdown, count-up, stopwatch or timer file, read through its
/// kind's layout as the loader reads it; nothing for the kinds without frames.
std::optional<Item_Heading> Read_Item_Heading(Item_Tag tag, std::string&& bytes);
