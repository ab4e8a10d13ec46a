// The last step of every command: what it printed must have reached its destination.
#pragma once

#include <iosfwd>

namespace tarnwick::cli {

// Flushes `out`. When anything written to it failed (a full disk, a closed descriptor), prints one
// line with the system's reason to `err` and returns kExitCannotWrite instead of a success code;
// otherwise returns `code`.
int FlushOutput(std::ostream& out, std::ostream& err, int code);

}  // namespace tarnwick::cli
