// tarnwick-cli's command line, read through the command rows: the usage text, the checks of the
// words, the load step and the one place that prints a failure and picks the exit code.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

struct CliCommand;
struct OptionRow;

// "--size WxH", "--labels".
std::string OptionSynopsis(const OptionRow& option);
// "map REPLAY -o FILE.svg [--at MM:SS] ...", options that exclude each other in one bracket.
std::string CommandSynopsis(const CliCommand& command);

// The usage text's opening sentence and its closing lines on exit codes.
std::string_view UsageIntro();
std::string_view ExitCodesHelp();

// The text of --version: "tarnwick-cli 0.9.2".
std::string VersionText();

// The text of --help, made from the rows.
std::string UsageText();
// The text of "COMMAND --help": that command's synopsis, its help and the options every command
// takes.
std::string CommandHelpText(const CliCommand& command);

// Runs what the words after the program's name ask for and returns the exit code; tarnwick.dat
// is looked for in `programFolder`. After a command, a failed write to `out` is a failure too.
int RunCommandLine(const std::vector<std::string>& words, const std::filesystem::path& programFolder,
                   std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
