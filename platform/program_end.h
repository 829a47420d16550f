#pragma once

#include "platform/seam.h"

namespace platform {

/// What ends the program when something outside it asks (a signal, a close of an item
/// frame that cannot be refused): the program installs the same saving way out as
/// "Exit". The default does nothing, so until then, and in tests, asking ends nothing.
class Program_End {
 public:
  virtual ~Program_End() = default;
  virtual void End() = 0;
};

Seam<Program_End>& Program_End_Seam();
void End_Program();

}  // namespace platform
