// `tarnwick-cli rename REPLAY NEWNAME [--backup]`: changes the name under which the game lists a replay.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "cli/ExitCodes.h"
#include "integration/ReplayFiles.h"

namespace tarnwick::cli {

// `newName` is UTF-8. An empty name, one longer than 40 UTF-16 units or one that is not UTF-8 is
// a usage error; a file that is no replay or has no name fields gives kExitNotAReplay; a failed
// read, backup or write gives kExitCannotWrite (or kExitCouldNotOpen when the file cannot be
// opened at all). The replay keeps every byte unless the command succeeds.
int RunRenameCommand(integration::ReplayFiles& files, const std::filesystem::path& replayPath,
                     const std::string& newName, bool backup, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
