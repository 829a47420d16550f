#pragma once

#include <wx/icon.h>

/// "Icon.ico" of the program folder; empty when it could not be loaded.
extern wxIcon Window_Icon;

/// "Icon.ico" of the program folder as an ICO file at its own size, the one picture
/// of the tray icon and of the frames; an empty icon, reported nowhere, when it
/// cannot be loaded.
wxIcon Load_Program_Icon();

/// Loads Window_Icon; a failed load is not reported here.
void Load_Window_Icon();
