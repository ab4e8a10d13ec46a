// The handlers only set a flag: nothing else is safe inside one.
#include "cli/StopSignals.h"

#include <csignal>

namespace tarnwick::cli {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

void NoteSignal(int signal) {
    if (caughtSignal == 0) caughtSignal = signal;
    // The next one of its kind is not asked to wait.
    std::signal(signal, SIG_DFL);
}

// A program started with a signal ignored (nohup, a background job of a script) keeps ignoring it.
void Install(int signal, void (*&previous)(int)) {
    previous = std::signal(signal, NoteSignal);
    if (previous == SIG_IGN) std::signal(signal, SIG_IGN);
}

}  // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    Install(SIGINT, previousInterrupt_);
    Install(SIGTERM, previousTerminate_);
}

StopSignals::~StopSignals() {
    std::signal(SIGINT, previousInterrupt_ == SIG_ERR ? SIG_DFL : previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_ == SIG_ERR ? SIG_DFL : previousTerminate_);
}

int StopSignals::Caught() { return caughtSignal; }

int ExitCodeForSignal(int signal) { return 128 + signal; }

std::string SignalName(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

}  // namespace tarnwick::cli
