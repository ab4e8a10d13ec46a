// Writing a command's output file, with the error line and exit code every command uses.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace tarnwick::cli {

// kExitOk, or kExitCannotWrite after naming the file on `err`.
int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err);

}  // namespace tarnwick::cli
