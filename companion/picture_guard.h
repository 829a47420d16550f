#pragma once

#include <string_view>

/// False for a picture that the image library (Debian's stb_image of 2022) would
/// read unsafely: a PNG that Tockward's guard refuses (Is_Guarded_Png), such as one
/// whose chunk claims more bytes than the file holds, for which the library would
/// take all it claims; a binary PNM header number beyond int, which it overflows on; a
/// 16-bit binary PNM, which it reads past its buffer when asked for other channels
/// than the file has (pictures are always asked for as RGBA); or a JPEG Huffman
/// table of more than 256 codes, which it writes past its tables.
/// Every other file, picture or not, passes.
bool Library_Reads_Safely(std::string_view bytes);
