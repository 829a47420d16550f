#pragma once

#include <string>

#include "items/item_entries.h"
#include "items/save_order.h"

/// Reads every item file of the working directory + folder into the item tables
/// (from slot 0, in listing order) and returns 0. A kind whose table is full takes
/// no further file.
int Load_Items(const std::string& folder);

/// What the last Load_Items found of a kind: each item's file and the files that gave none.
const Loaded_Files& Loaded_Files_Of(Item_Tag tag);
/// As before any load.
void Forget_Loaded_Files();
