#pragma once

// The buttons of the program's alert frames, pressed as a person would.

#include <string>

#include "tests/program/program_harness.h"

namespace program_test {

// Where the buttons' left edges stand in an alert frame of the least width (300).
inline constexpr int Ok_Button_X = 112;
inline constexpr int Single_Finish_X = 112;
inline constexpr int Finish_X = 70;
inline constexpr int Snooze_X = 155;

/// Waits for the one alert of that title, brings it to the front (alerts open amid
/// the screen, one over the other) and clicks the button at button_x, moved right
/// by half of what the frame was widened to show its text; then waits for the
/// alert to close. False, with a test failure, when it did not open or close.
bool Press_Alert_Button(const Desktop& desktop, const std::string& title, int button_x);

}  // namespace program_test
