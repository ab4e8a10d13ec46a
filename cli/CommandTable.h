// The commands of tarnwick-cli: one table of names, the options and files each takes, and what runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

// What a command gets: its words, the common options with the game data read once, the streams,
// and how to report wrong usage (the program prints the message and the usage text).
struct CommandCall {
    const CliArguments& args;
    const CommonOptions& options;
    std::ostream& out;
    std::ostream& err;
    std::function<int(const std::string&)> usageError;
};

// How many file or folder words a command takes after its name.
struct FileArity {
    std::size_t least = 1;
    std::size_t most = 1;
    std::string_view wording = "one file";
};
inline constexpr FileArity kFilesAndFolders{1, SIZE_MAX, "one or more files or folders"};

struct CliCommand {
    std::string_view name;
    std::vector<std::string_view> options;  // besides --band, --data and --help
    int (*run)(const CommandCall&);
    FileArity files = {};
};

const std::vector<CliCommand>& CliCommands();
// The command of that name, or null.
const CliCommand* FindCliCommand(std::string_view name);

// Options that take the next word as their value, for ParseCliArguments.
std::vector<std::string> ValuedOptions();

// The first option the command does not take (its own, --band, --data and --help), or empty;
// also empty for a command that does not exist, which is reported as such. Without a command
// every option but --help is unknown.
std::string UnknownOption(const CliArguments& args);

}  // namespace tarnwick::cli
