/*
 * Holds the seam through which End_Program reaches what ends the program; it starts on one that
 * ends nothing.
 */
#include "platform/program_end.h"

namespace platform {

namespace {

class Ends_Nothing final : public Program_End {
 public:
  void End() override {}
};

}  // namespace

Seam<Program_End>& Program_End_Seam() {
  static Ends_Nothing nothing;
  static Seam<Program_End> seam(nothing);
  return seam;
}

void End_Program() { Program_End_Seam().Current().End(); }

}  // namespace platform
