// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/MapCommand.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "reports/CommandClasses.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::cli;

constexpr const char* kUsageHead =
    "Usage: tarnwick-cli COMMAND [ARGUMENTS] [--band N] [--data DATAFILE]\n"
    "\n"
    "Reads Company of Heroes replays (.rec) and prints what happened in the match.\n"
    "\n"
    "Commands:\n"
    "  info REPLAY        match information, game settings and players\n"
    "  log REPLAY [--player N] [--class C]\n"
    "                     the Command Log; N is a player number (1, 2, ...), C a class\n";

constexpr const char* kUsageTail =
    "  chat REPLAY [--lag]\n"
    "                     the Chat Log; --lag adds the game's lag warnings\n"
    "  stats REPLAY       Command Statistics: every player's commands by kind and by name, with\n"
    "                     commands per minute (CPM), allied tree then axis tree\n"
    "  graph REPLAY -o FILE.svg [--size WxH]\n"
    "                     the CPM Graph (commands per game minute) as an SVG picture, 800x400\n"
    "                     unless --size says otherwise\n"
    "  map REPLAY -o FILE.svg [--at MM:SS] [--range R] [--player N] [--kind K] [--labels]\n"
    "                     the Map View as an SVG picture: the map with every command placed on it\n"
    "                     up to MM:SS (the whole match without --at); R a time window around it\n"
    "                     instead (0 cumulative, 1 10sec, 2 30sec, 3 1min, 4 2min, 5 5min, 6 10min),\n"
    "                     N a player number, K a kind (1 movement, 2 buildings, 3 defenses,\n"
    "                     4 unit commands, 5 special abilities, 6 rally points, 7 direct-fire\n"
    "                     tracking); --labels names what was built, ordered or used\n"
    "  json REPLAY        the whole analysis as one JSON document (see docs/json.md)\n"
    "  export REPLAY      write the Command Log to REPLAY.txt, as tarnwick.exe REPLAY -x does\n"
    "  ids FILE           write the identifier data (unit, building, upgrade, ability and\n"
    "                     command names of every version band) to FILE\n"
    "  --help             this text\n"
    "\n"
    "Options:\n"
    "  --band N           name identifiers with the data of band N (0 \"1.0 - 1.2\" ... 9 \"2.6+\",\n"
    "                     10 and up from tarnwick.dat) instead of the detected one\n"
    "  --data DATAFILE    extra identifier data instead of tarnwick.dat beside tarnwick-cli\n"
    "\n"
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay, 4 an output file could not be written.\n";

// "code (1 production, 3 buildings, ...)" from the class table, wrapped under the command's text.
std::string ClassCodesHelp() {
    constexpr std::size_t kIndent = 21;
    constexpr std::size_t kWidth = 90;
    std::vector<CommandClassInfo> classes(FilterableCommandClasses().begin(), FilterableCommandClasses().end());
    std::sort(classes.begin(), classes.end(), [](const CommandClassInfo& a, const CommandClassInfo& b) {
        return CommandClassCode(a.commandClass) < CommandClassCode(b.commandClass);
    });
    std::string text;
    std::string line = std::string(kIndent, ' ') + "code (";
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::string item = std::to_string(CommandClassCode(classes[i].commandClass)) + " " +
                                 std::string(classes[i].shortName) + (i + 1 < classes.size() ? "," : ")");
        if (line.size() + 1 + item.size() > kWidth) {
            text += line + "\n";
            line = std::string(kIndent, ' ') + item;
        } else {
            line += (line.back() == '(' ? "" : " ") + item;
        }
    }
    return text + line + "\n";
}

int Usage(std::ostream& stream, int code) {
    stream << kUsageHead << ClassCodesHelp() << kUsageTail;
    return code;
}

int UsageError(const std::string& message) {
    std::cerr << "tarnwick-cli: " << message << "\n\n";
    return Usage(std::cerr, kExitUsage);
}

// The folder of the running program, where tarnwick.dat is looked for.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return argv0 != nullptr ? std::filesystem::path(argv0).parent_path() : std::filesystem::path{};
}

// What a command gets: its words, the common options with the game data read once, and the streams.
struct CommandCall {
    const CliArguments& args;
    const CommonOptions& options;
    std::ostream& out;
    std::ostream& err;
};

struct CliCommand {
    std::string_view name;
    std::function<int(const CommandCall&)> run;
};

int RunLog(const CommandCall& call) {
    LogFilter filter;
    for (const auto& [option, target] : {std::pair{"--player", &filter.player}, {"--class", &filter.commandClass}}) {
        const std::optional<std::string> text = call.args.Option(option);
        if (!text) continue;
        const std::optional<int> number = ParseWholeNumber(*text);
        if (!number) return UsageError("--player and --class take numbers");
        *target = *number;
    }
    return RunLogCommand(call.args.positional[0], call.options, filter, call.out, call.err);
}

int RunGraph(const CommandCall& call) {
    const auto outFile = call.args.Option("-o");
    if (!outFile) return UsageError("'graph' needs -o FILE.svg");
    int width = kDefaultGraphWidth, height = kDefaultGraphHeight;
    if (const auto size = call.args.Option("--size"); size && !ParseGraphSize(*size, width, height))
        return UsageError("--size takes WIDTHxHEIGHT, each from 1 to 10000, e.g. 800x400");
    return RunGraphCommand(call.args.positional[0], call.options, *outFile, width, height, call.out, call.err);
}

// A number option within [low, high]; false after a usage error.
bool ReadBoundedOption(const CommandCall& call, const char* option, int low, int high, int& value) {
    const std::optional<std::string> text = call.args.Option(option);
    if (!text) return true;
    const std::optional<int> number = ParseWholeNumber(*text);
    if (!number || *number < low || *number > high) return false;
    value = *number;
    return true;
}

int RunMap(const CommandCall& call) {
    const auto outFile = call.args.Option("-o");
    if (!outFile) return UsageError("'map' needs -o FILE.svg");
    MapOptions map;
    if (const auto at = call.args.Option("--at")) {
        map.atSeconds = ParseMinutesSeconds(*at);
        if (!map.atSeconds) return UsageError("--at takes a game time MM:SS, e.g. 12:30");
    }
    if (!ReadBoundedOption(call, "--range", 0, 6, map.rangeRow)) return UsageError("--range takes a number from 0 to 6");
    if (!ReadBoundedOption(call, "--player", 0, 1000, map.player)) return UsageError("--player takes a player number");
    if (!ReadBoundedOption(call, "--kind", 0, 7, map.kind)) return UsageError("--kind takes a number from 0 to 7");
    map.labels = call.args.Flag("--labels");
    return RunMapCommand(call.args.positional[0], call.options, map, *outFile, call.out, call.err);
}

const std::vector<CliCommand>& Commands() {
    static const std::vector<CliCommand> commands = {
        {"info", [](const CommandCall& c) { return RunInfoCommand(c.args.positional[0], c.options, c.out, c.err); }},
        {"export", [](const CommandCall& c) { return RunExportCommand(c.args.positional[0], c.options, c.out, c.err); }},
        {"chat", [](const CommandCall& c) {
             return RunChatCommand(c.args.positional[0], c.options, c.args.Flag("--lag"), c.out, c.err);
         }},
        {"json", [](const CommandCall& c) { return RunJsonCommand(c.args.positional[0], c.options, c.out, c.err); }},
        {"stats", [](const CommandCall& c) { return RunStatsCommand(c.args.positional[0], c.options, c.out, c.err); }},
        {"graph", RunGraph},
        {"map", RunMap},
        {"log", RunLog},
        {"ids", [](const CommandCall& c) {
             return RunIdsCommand(c.args.positional[0], c.options.dataFile, c.options.programFolder, c.out, c.err);
         }},
    };
    return commands;
}

int Dispatch(const CliArguments& args, const std::filesystem::path& programFolder) {
    std::string error;
    CommonOptions options = ReadCommonOptions(args, programFolder, error);
    if (!error.empty()) return UsageError(error);
    if (args.positional.size() != 1) return UsageError("'" + args.command + "' takes one file");
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&args](const CliCommand& c) { return c.name == args.command; });
    if (command == commands.end()) return UsageError("unknown command: " + args.command);
    options.gameData = LoadCliGameData(options);
    return command->run(CommandCall{args, options, std::cout, std::cerr});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CliArguments args =
        ParseCliArguments(words, {"--data", "--band", "-o", "--player", "--class", "--size", "--at", "--range", "--kind"});
    if (args.Flag("--help") || args.Flag("-h") || args.command == "help") return Usage(std::cout, kExitOk);
    if (!args.error.empty()) return UsageError(args.error);
    if (args.command.empty()) return Usage(std::cerr, kExitUsage);
    return Dispatch(args, ProgramFolder(argc > 0 ? argv[0] : nullptr));
}
