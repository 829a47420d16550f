/*
 * MyTimer's Notify has an empty body, so each call does nothing.
 */
#include "items/my_timer.h"

void MyTimer::Notify() {}
