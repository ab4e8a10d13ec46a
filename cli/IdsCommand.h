// `tarnwick-cli ids FILE [--data FILE]`: writes the identifier export, tarnwick.dat entries included.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "cli/ExitCodes.h"

namespace tarnwick::cli {

// Reads tarnwick.dat from dataFile when given, else from beside the program (a missing file
// means built-in rows only), and writes the export to outFile. Returns 0, or kExitCannotWrite
// with a one-line message naming the file and the reason.
int RunIdsCommand(const std::filesystem::path& outFile, const std::optional<std::filesystem::path>& dataFile,
                  const std::filesystem::path& programFolder, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
