/*
 * Each timer firing, every 250 ms, runs one clock tick.
 */
#include "app/my_timer.h"

#include "items/schedule.h"

void MyTimer::Notify() { Run_Clock_Tick(); }
