# cmake -DFONT=<ttf> -DOUTPUT=<cpp> -P embed_font.cmake
# Writes a C++ source that holds the font file's bytes for Builtin_Font_Bytes().
file(READ ${FONT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keep the generated file easy on editors and compilers.
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${FONT}; do not edit.
#include \"companion/builtin_font.h\"

namespace {
const unsigned char Font_Bytes[${byte_count}] = {
${bytes}
};
}  // namespace

std::span<const unsigned char> Builtin_Font_Bytes() { return Font_Bytes; }
")
