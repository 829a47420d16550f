#include "platform/program_end.h"

namespace platform {

namespace {
void (*program_end)() = nullptr;
}

void Set_Program_End(void (*end)()) { program_end = end; }

void End_Program() {
  if (program_end) program_end();
}

}  // namespace platform
