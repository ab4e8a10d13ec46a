// Prints a command's failure the one way tarnwick-cli prints them.
#include "cli/CliFailure.h"

#include <ostream>
#include <utility>

#include "cli/CommandLine.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {

CliFailure UsageFailure(std::string message, std::string command) {
    return CliFailure{kExitUsage, std::move(message), true, std::move(command)};
}

CliFailure CannotWrite(std::string_view file, std::string_view reason) {
    return PlainFailure(kExitCannotWrite, "cannot write " + std::string(file) + ": " + std::string(reason));
}

int ReportFailure(const CliFailure& failure, std::ostream& err) {
    if (failure.message.empty()) {
        if (failure.showUsage) err << UsageText();
        return failure.exitCode;
    }
    err << "tarnwick-cli: " << TerminalText(failure.message);
    // One line that names the problem and where to read more, instead of every command's help.
    if (failure.showUsage) err << "; see tarnwick-cli " << (failure.command.empty() ? "" : failure.command + " ") << "--help";
    err << '\n';
    return failure.exitCode;
}

}  // namespace tarnwick::cli
