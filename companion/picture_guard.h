#pragma once

#include <string_view>

/// False for a picture that the image library (Debian's stb_image of 2022) would
/// read unsafely: a binary PNM header number beyond int, which it overflows on, or
/// a JPEG Huffman table of more than 256 codes, which it writes past its tables.
/// Every other file, picture or not, passes.
bool Library_Reads_Safely(std::string_view bytes);
