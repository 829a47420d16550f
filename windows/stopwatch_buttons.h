#pragma once

#include "items/item_records.h"

// What the Start/Stop and Reset buttons do to their item; each returns the label
// that the Start/Stop button of both frames shows afterwards.

const char* Press_Start_Stop(Stopwatch_type& stopwatch);
const char* Press_Start_Stop(Stopwatch_down_type& timer);
const char* Press_Reset(Stopwatch_type& stopwatch);
const char* Press_Reset(Stopwatch_down_type& timer);
