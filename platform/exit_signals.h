#pragma once

namespace platform {

/// Takes SIGTERM, SIGHUP and SIGINT off their default ending: each one that comes only
/// writes a byte to a pipe, whose read end the event loop watches. Returns that end,
/// or -1 when no pipe could be made (the signals then end the program as before).
int Catch_Exit_Signals();

/// Empties the pipe without waiting; true when a signal had come.
bool Take_Exit_Signals(int fd);

}  // namespace platform
