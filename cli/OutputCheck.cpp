// Checks the standard output after a command, so a cut-off document never ends with success.
#include "cli/OutputCheck.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/ExitCodes.h"

namespace tarnwick::cli {

int FlushOutput(std::ostream& out, std::ostream& err, int code) {
    // errno is not cleared first: a failed write in the middle of the output left its reason there.
    out.flush();
    if (out) return code;
    const int error = errno;
    err << "tarnwick-cli: cannot write the output: " << (error != 0 ? std::strerror(error) : "write failed") << '\n';
    return code == kExitOk ? kExitCannotWrite : code;
}

}  // namespace tarnwick::cli
