#pragma once

#include <string>

/// Reads every item file of the working directory + folder into the item tables
/// (from slot 0, in listing order) and returns 0. A kind whose table is full takes
/// no further file.
int Load_Items(const std::string& folder);
