#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/item_entries.h"

/// What the loader found of one kind in the item folder.
struct Loaded_Files {
  std::vector<std::string> origins;  ///< the file each item came from, by index
  std::vector<std::string> others;   ///< names with the kind's tag that gave no item
};

/// Writes items 0 to count - 1 of a kind, item i as "<i>.<tag>", so that no write
/// takes away the only copy of an item. A write over the file that item j came from
/// waits until j is written, and does not happen when j could not be written, nor
/// over a file that gave no item; the same holds for the write that would replace
/// the skipped item's own file, and so on along the chain. `write` writes one item
/// and tells whether it could; `writable` tells beforehand whether anything stands in
/// the way of writing item i, and `refuse` hears of each item left unwritten for
/// either reason. Only a write that fails unforeseen (a full disk) in a ring of items
/// that replace each other's files can still cost the ring's first item its file.
void Save_Without_Loss(Item_Tag tag, int count, const Loaded_Files& files,
                       const std::function<bool(int)>& writable,
                       const std::function<bool(int)>& write,
                       const std::function<void(int)>& refuse);
