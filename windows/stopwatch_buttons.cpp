#include "windows/stopwatch_buttons.h"

#include "items/stopwatch_timing.h"

// A start that got no tick timer still reads "Stop"; the next press starts again.

const char* Press_Start_Stop(Stopwatch_type& stopwatch) {
  if (!stopwatch.times) {
    Start_spw(stopwatch);
    return "Stop";
  }
  Stop_spw(stopwatch);
  return "Start";
}

const char* Press_Start_Stop(Stopwatch_down_type& timer) {
  if (!timer.times) {
    Start_sdw(timer);
    return "Stop";
  }
  Stop_sdw(timer);
  return "Start";
}

const char* Press_Reset(Stopwatch_type& stopwatch) {
  Reset_spw(stopwatch);
  return "Start";
}

const char* Press_Reset(Stopwatch_down_type& timer) {
  Reset_sdw(timer);
  return "Start";
}
