// Checks the standard output after a command, so a cut-off document never ends with success.
#include "cli/OutputCheck.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"

namespace tarnwick::cli {

int FlushOutput(std::ostream& out, std::ostream& err, int code) {
    // errno is not cleared first: a failed write in the middle of the output left its reason there.
    out.flush();
    if (out) return code;
    const int error = errno;
    CliFailure failure = CannotWrite("the output", error != 0 ? std::strerror(error) : "write failed");
    failure.exitCode = code == kExitOk ? kExitCannotWrite : code;
    return ReportFailure(failure, err);
}

}  // namespace tarnwick::cli
