#pragma once

#include <wx/icon.h>

/// "Icon.ico" of the program folder; empty when it could not be loaded.
extern wxIcon Window_Icon;

/// Loads Window_Icon; a failed load is not reported here.
void Load_Window_Icon();
