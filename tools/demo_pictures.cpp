#include "tools/demo_folder.h"

// The picture folder comes with the title renderer's image code.
bool Write_Demo_Pictures(const std::string&, const std::string&) { return true; }
