#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The six item kinds by file extension tag.
enum class Item_Tag { cdw, ups, spw, sdw, nof, sti, none };

/// The tag of an entry name: the text after its last '.', case exact.
Item_Tag Item_Tag_Of(std::string_view name);

/// The extension text of a tag ("cdw" …); empty for none.
std::string_view Tag_Text(Item_Tag tag);

struct Item_Entry {
  std::string name;
  Item_Tag tag;
};

/// The item files of a folder in listing order: entries with an item tag that are
/// readable regular files. Both programs index items through this one rule.
std::vector<Item_Entry> List_Item_Entries(const std::string& folder);

/// The same entries with the bytes of their kind's lines, read in the same pass; the
/// entries with an item's extension that cannot be read go to `unreadable`, when
/// given, and those whose lines do not fit in memory get one line on standard error.
void Read_Item_Files(const std::string& folder,
                     const std::function<void(const Item_Entry&, std::string&& bytes)>& take,
                     const std::function<void(const Item_Entry&)>& unreadable = {});
