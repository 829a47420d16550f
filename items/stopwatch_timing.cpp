#include "items/stopwatch_timing.h"

void Tick_spw(Stopwatch_type&) {}
void Tick_sdw(Stopwatch_down_type&) {}
void Start_spw(Stopwatch_type&) {}
void Start_sdw(Stopwatch_down_type&) {}
void Stop_spw(Stopwatch_type&) {}
void Stop_sdw(Stopwatch_down_type&) {}
void Reset_spw(Stopwatch_type&) {}
void Reset_sdw(Stopwatch_down_type&) {}
