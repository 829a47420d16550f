#pragma once

#include <span>

/// The TrueType font compiled into the program, used when the font file is missing.
std::span<const unsigned char> Builtin_Font_Bytes();
