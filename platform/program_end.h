#pragma once

namespace platform {

/// What ends the program when something outside it asks (a signal, a close of an item
/// frame that cannot be refused): the program sets the same saving way out as "Exit".
/// Until one is set, and in tests, asking does nothing.
void Set_Program_End(void (*end)());
void End_Program();

}  // namespace platform
