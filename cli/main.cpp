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
#include "cli/OutputCheck.h"
#include "cli/RenameCommand.h"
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
    "  json REPLAY        the whole analysis as one JSON document (see docs/json.md)\n"
    "  export REPLAY      write the Command Log to REPLAY.txt, as tarnwick.exe REPLAY -x does\n"
    "  ids FILE           write the identifier data (unit, building, upgrade, ability and\n"
    "                     command names of every version band) to FILE\n"
    "  rename REPLAY NEWNAME [--backup]\n"
    "                     change the name under which the game lists the replay (1 to 40\n"
    "                     characters); --backup first copies it to REPLAY.bak. The file is\n"
    "                     replaced in one step and stays as it was when anything fails\n"
    "  --help             this text\n"
    "\n"
    "Options:\n"
    "  --band N           name identifiers with the data of band N (0 \"1.0 - 1.2\" ... 9 \"2.6+\",\n"
    "                     10 and up from tarnwick.dat) instead of the detected one\n"
    "  --data DATAFILE    extra identifier data instead of tarnwick.dat beside tarnwick-cli\n"
    "\n"
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay (or, for rename, has no name to change),\n"
    "4 an output file could not be written.\n";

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
    std::size_t words = 1;  // positional words after the command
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
        {"log", RunLog},
        {"ids", [](const CommandCall& c) {
             return RunIdsCommand(c.args.positional[0], c.options.dataFile, c.options.programFolder, c.out, c.err);
         }},
        {"rename", [](const CommandCall& c) {
             integration::DiskReplayFiles files;
             return RunRenameCommand(files, c.args.positional[0], c.args.positional[1], c.args.Flag("--backup"), c.out,
                                     c.err);
         }, 2},
    };
    return commands;
}

int Dispatch(const CliArguments& args, const std::filesystem::path& programFolder) {
    std::string error;
    CommonOptions options = ReadCommonOptions(args, programFolder, error);
    if (!error.empty()) return UsageError(error);
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&args](const CliCommand& c) { return c.name == args.command; });
    if (command == commands.end()) return UsageError("unknown command: " + args.command);
    if (args.positional.size() != command->words)
        return UsageError("'" + args.command + "' takes " + (command->words == 1 ? "one file" : "a file and a name"));
    options.gameData = LoadCliGameData(options);
    return command->run(CommandCall{args, options, std::cout, std::cerr});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CliArguments args =
        ParseCliArguments(words, {"--data", "--band", "-o", "--player", "--class", "--size"});
    if (args.Flag("--help") || args.Flag("-h") || args.command == "help") return Usage(std::cout, kExitOk);
    if (!args.error.empty()) return UsageError(args.error);
    if (const std::string option = UnknownOption(args); !option.empty())
        return UsageError(args.command.empty() ? "unknown option " + option : "'" + args.command + "' does not take " + option);
    if (args.command.empty()) return Usage(std::cerr, kExitUsage);
    return FlushOutput(std::cout, std::cerr, Dispatch(args, ProgramFolder(argc > 0 ? argv[0] : nullptr)));
}
