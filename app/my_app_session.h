#pragma once

// How the program meets the desktop session it runs in, and how the session's end
// reaches the same saving way out as "Exit".

/// Once the toolkit is up: a signal written to the pipe of platform::Catch_Exit_Signals
/// ends the program, from the event loop, as "Exit" does.
void Watch_Exit_Signals(int fd);

/// Once the toolkit is up: when the X connection is lost (the X server or the session
/// ends), every kind is saved before the program ends with status 0.
void Save_When_Display_Lost();
