// The image library's implementation, in a file of its own. Its limits reject any
// picture wider or taller than a screen before memory is taken for it.
#include <cstdlib>
#include <cstring>

namespace {

// The library's memory comes zeroed. Its loaders leave unwritten the pixels a file
// shorter than its header claims does not hold (a PNM or TGA cut short); zeroed, they
// read black, the same on every run, as the bytes past a file's end read 0 to it.
void* Zeroed_Realloc(void* block, std::size_t old_size, std::size_t new_size) {
  void* grown = std::realloc(block, new_size);
  if (grown != nullptr && new_size > old_size)
    std::memset(static_cast<unsigned char*>(grown) + old_size, 0, new_size - old_size);
  return grown;
}

}  // namespace

#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC_SIZED(block, old_size, new_size) Zeroed_Realloc(block, old_size, new_size)
#define STBI_FREE(block) std::free(block)

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
// The allocator macros above are ours, so the library's casts around them count as ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb_image.h>
#pragma GCC diagnostic pop
