// The commands of tarnwick-cli as rows: what each takes, how the usage text describes it and what
// runs. The usage text, the checks of the command line and the load step are derived from the rows.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

enum class OptionKind {
    Flag,      // no value
    Number,    // a whole number from `low` to `high`
    GameTime,  // MM:SS, HH:MM:SS or whole minutes
    Size,      // WxH, each side from `low` to `high`
    File,      // a path, taken as given; "-" is standard output, and an extension in `value` the one it must have
    Player,    // a player's number or name, chosen once the replay is read
    CommandClass,  // a command class's code or name
    Choice,    // one of the words of `value`, split by '|' ("dmy|mdy"); its number is the word's index
};

struct OptionRow {
    std::string_view name{};
    OptionKind kind = OptionKind::Flag;
    std::string_view value{};  // the value's name in the usage text: "N", "MM:SS", "FILE.svg"
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
    bool required = false;        // without it: "'COMMAND' needs NAME VALUE"
    std::string_view excludes{};    // the option before it that may not be given with it
    std::string_view wrongValue{};  // the usage error for a value that does not fit; empty: from the bounds
    std::string_view help{};        // the common options' lines in the usage text
};

// An option's value once it has been checked against its row.
struct OptionValue {
    std::string text{};   // as given; empty for a flag
    int number = 0;     // a number, a game time in seconds, a player number or a class code
    PictureSize size{};
};
using OptionValues = std::map<std::string, OptionValue, std::less<>>;

// What a command's run gets: its arguments, its checked options, the common options with the game
// data read once, the streams, and the analysed replay when its row asks for one.
struct CommandCall {
    const std::vector<std::string>& arguments;
    const OptionValues& values;
    const CommonOptions& options;
    std::ostream& out;
    std::ostream& err;
    const AnalysedReplay* analysed = nullptr;

    bool Flag(std::string_view name) const { return values.find(name) != values.end(); }
    // A number or a game time in seconds; nothing when the option is not given.
    std::optional<int> Number(std::string_view name) const;
    std::optional<PictureSize> Size(std::string_view name) const;
    // The value as given; empty when the option is not given.
    std::string Text(std::string_view name) const;
};

struct CliCommand {
    std::string_view name{};
    std::string_view arguments{};                      // "REPLAY", "REPLAY NEWNAME"; "PATH..." one or more
    std::string_view argumentsWording = "one file";  // for "'COMMAND' takes ..."
    std::vector<OptionRow> options{};                  // besides the common ones, in the order they are checked
    bool needsAnalysedReplay = false;                // the first argument is loaded and analysed before `run`
    bool showsMapMarks = false;                      // its analysis places the map marks (they cost time)
    bool showsOnlyTheLog = false;                    // it shows the Command Log's lines and nothing else of the analysis
    std::string_view help{};                           // the lines under the synopsis in the usage text
    std::string (*moreHelp)(std::size_t indent) = nullptr;  // lines made from a table, after `help`
    int (*run)(const CommandCall&) = nullptr;
};

// In the order of the usage text.
const std::vector<CliCommand>& CliCommands();
// --band, --data, --help, -h, --version and -V: taken by every command.
const std::vector<OptionRow>& CommonOptionRows();

// The command of that name, or null.
const CliCommand* FindCliCommand(std::string_view name);

// Options that take the next word as their value, for ParseCliArguments.
std::vector<std::string> ValuedOptions();

// The first option the command does not take (its own and the common ones), or empty; also empty
// for a command that does not exist, which is reported as such. Without a command every option
// but --help and --version is unknown.
std::string UnknownOption(const CliArguments& args);

}  // namespace tarnwick::cli
