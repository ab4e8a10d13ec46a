// Why a tarnwick-cli command stopped: its exit code and the line that says so, printed in one place.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <string_view>

#include "cli/ExitCodes.h"

namespace tarnwick::cli {

struct CliFailure {
    int exitCode = kExitUsage;
    std::string message;     // without the program's name; empty for the usage text alone
    bool showUsage = false;  // wrong usage: the line points to the help (the whole usage text without a message)
    std::string command;     // the command whose help it points to; empty: the whole help
};

// A failure that is not wrong usage: the exit code and the message alone.
inline CliFailure PlainFailure(int exitCode, std::string message) { return {exitCode, std::move(message), false, {}}; }

// Wrong usage: the message and where the help is.
CliFailure UsageFailure(std::string message, std::string command = {});

// An output file that could not be written, named as the caller shows it, with the system's reason.
CliFailure CannotWrite(std::string_view file, std::string_view reason);

// Prints "tarnwick-cli: MESSAGE" to `err`, for wrong usage followed by "; see tarnwick-cli COMMAND
// --help" on the same line, and returns the failure's exit code. Wrong usage without a message (no
// command at all) prints the usage text.
int ReportFailure(const CliFailure& failure, std::ostream& err);

}  // namespace tarnwick::cli
