// The image library's implementation, in a file of its own. Its limits reject any
// picture wider or taller than a screen before memory is taken for it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
