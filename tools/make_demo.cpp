// Writes the demo item folder into a program folder, dated from now.
#include <cstdio>
#include <ctime>

#include "tools/demo_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_demo <program folder>\n", stderr);
    return 2;
  }
  if (!Write_Demo_Folder(argv[1], std::time(nullptr))) {
    std::fprintf(stderr, "make_demo: could not write the demo folder in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
