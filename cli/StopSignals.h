// Ctrl-C (SIGINT) and SIGTERM as a request to stop between two files, for a command that must not
// be cut off in the middle of one.
#pragma once

#include <string>

namespace tarnwick::cli {

// While it lives, SIGINT and SIGTERM only note that they came; the command asks Caught() between
// files and stops there. A second signal of the same kind ends the program at once, as usual (a
// user who presses Ctrl-C twice means it). The earlier handlers come back when it goes. One at a
// time: the handlers are the process's.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came first, 0 while none has.
    static int Caught();

private:
    using Handler = void (*)(int);
    Handler previousInterrupt_;
    Handler previousTerminate_;
};

// The exit code of a command stopped by a signal, as shells report one: 128 + its number (130 for
// SIGINT, 143 for SIGTERM).
int ExitCodeForSignal(int signal);

// "SIGINT", "SIGTERM", else "signal N", for the line that says what ended a command.
std::string SignalName(int signal);

}  // namespace tarnwick::cli
