// Prints a command's failure the one way tarnwick-cli prints them.
#include "cli/CliFailure.h"

#include <ostream>
#include <utility>

#include "cli/CommandLine.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {

CliFailure UsageFailure(std::string message) { return CliFailure{kExitUsage, std::move(message), true}; }

CliFailure CannotWrite(std::string_view file, std::string_view reason) {
    return CliFailure{kExitCannotWrite, "cannot write " + std::string(file) + ": " + std::string(reason)};
}

int ReportFailure(const CliFailure& failure, std::ostream& err) {
    if (!failure.message.empty())
        err << "tarnwick-cli: " << TerminalText(failure.message) << '\n' << (failure.showUsage ? "\n" : "");
    if (failure.showUsage) err << UsageText();
    return failure.exitCode;
}

}  // namespace tarnwick::cli
