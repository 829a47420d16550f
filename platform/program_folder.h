#pragma once

#include <string>

namespace platform {

/// The folder that holds the running executable, without a trailing slash.
std::string Program_Folder();

/// Makes the program folder the working directory; false when that fails.
bool Enter_Program_Folder();

}  // namespace platform
