#pragma once

#include <string>

/// The whole run: the window, the font, the test title, every title image, then
/// Tockward. Always 0.
int Glyphpress_Main();

/// Starts Tockward from the program folder without waiting for it.
void Launch_Tockward(const std::string& program_folder);
