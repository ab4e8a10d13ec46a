// Why a tarnwick-cli command stopped: its exit code and the line that says so, printed in one place.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/ExitCodes.h"

namespace tarnwick::cli {

struct CliFailure {
    int exitCode = kExitUsage;
    std::string message;     // without the program's name; empty for the usage text alone
    bool showUsage = false;  // wrong usage: the usage text follows, after an empty line
};

// Wrong usage: the message, then the usage text.
CliFailure UsageFailure(std::string message);

// An output file that could not be written, named as the caller shows it, with the system's reason.
CliFailure CannotWrite(std::string_view file, std::string_view reason);

// Prints "tarnwick-cli: MESSAGE" (and the usage text when the failure asks for it) to `err` and
// returns the failure's exit code.
int ReportFailure(const CliFailure& failure, std::ostream& err);

}  // namespace tarnwick::cli
