/*
 * The companion program's entry; the whole run lives in Glyphpress_Main.
 */
#include "companion/glyphpress_main.h"

int main() { return Glyphpress_Main(); }
