#pragma once

#include <string>

#include "items/item_entries.h"

// Which file of the item folder holds each item as it was last read or written. The
// loader notes the file it read each item from, the savers the files they move and
// write: before a kind is written, they move each item out of the others' way.

/// Forgets every place: the tables are empty or about to be refilled.
void Forget_Item_Places();

/// Item `index` of the kind is now in the file of that name ("" for none).
void Note_Item_Place(Item_Tag tag, int index, const std::string& name);

/// The name of the file that holds the item; "" when none is known.
std::string Item_Place(Item_Tag tag, int index);

/// The item that the named file holds; -1 when none.
int Item_At_Place(Item_Tag tag, const std::string& name);

/// The named file has the kind's extension but gave no item (it could not be read,
/// or the table was full): no save moves or writes over it.
void Note_Kept_Place(Item_Tag tag, const std::string& name);
bool Is_Kept_Place(Item_Tag tag, const std::string& name);
