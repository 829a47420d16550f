#pragma once

#include <string>
#include <vector>

/// The names of a displayed kind's items in table order, so that entry i of a list
/// is item i; countdowns keep theirs in `names`, the rest in `name`. Empty for any
/// other kind.
std::vector<std::string> Item_Names(int kind);
