#pragma once

#include <string>

#include "items/item_records.h"

/// Per-tick work of a stopwatch: its time shown in its frames.
void Tick_spw(Stopwatch_type& stopwatch);
/// Per-tick work of a timer, including its one run-down alert and finish action.
void Tick_sdw(Stopwatch_down_type& timer);

void Start_spw(Stopwatch_type& stopwatch);
void Start_sdw(Stopwatch_down_type& timer);
void Stop_spw(Stopwatch_type& stopwatch);
void Stop_sdw(Stopwatch_down_type& timer);
void Reset_spw(Stopwatch_type& stopwatch);
void Reset_sdw(Stopwatch_down_type& timer);

/// A count of tenths as HH:MM:SS.t; hours of 100 or more in full.
std::string Stopwatch_Text(long long tenths);
