// Writing a command's output file, with the error line and exit code every command uses.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace tarnwick::cli {

// kExitOk, or kExitCannotWrite after naming the file on `err`.
int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err);

// "-" names standard output, as in most command-line tools.
bool IsStandardOutput(const std::filesystem::path& file);

// The bytes on `out` for "-" (the command line checks that stream once the command is done), or
// into the file as WriteOutputFile writes it.
int WriteOutput(const std::filesystem::path& file, std::string_view bytes, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
