// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/ExitCodes.h"
#include "cli/OutputCheck.h"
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
    "  build-order REPLAY [--player N] [--until MM:SS]\n"
    "                     per player, in time order, what they produced, built, researched and\n"
    "                     chose, up to the game time given; unnamed identifiers as #123\n"
    "  html REPLAY -o FILE.html\n"
    "                     one self-contained page to share: match, teams, CPM Graph, build\n"
    "                     orders, chat and the Command Log with its filters\n"
    "  rename REPLAY NEWNAME [--backup]\n"
    "                     change the name under which the game lists the replay (1 to 40\n"
    "                     characters); --backup first copies it to REPLAY.bak. The file is\n"
    "                     replaced in one step and stays as it was when anything fails\n"
    "  summary PATH... [--recursive] [--csv | --json] [--jobs N]\n"
    "                     one row per replay of the files and folders (.rec files; sub-folders\n"
    "                     with --recursive): date, map, match, type, length, band, operation,\n"
    "                     recorded by, and each player's name, faction, team, doctrine and CPM;\n"
    "                     N threads (default: one per core); rows sorted by path\n"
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

int Dispatch(const CliArguments& args, const std::filesystem::path& programFolder) {
    std::string error;
    CommonOptions options = ReadCommonOptions(args, programFolder, error);
    if (!error.empty()) return UsageError(error);
    const CliCommand* command = FindCliCommand(args.command);
    if (command == nullptr) return UsageError("unknown command: " + args.command);
    if (args.positional.size() < command->files.least || args.positional.size() > command->files.most)
        return UsageError("'" + args.command + "' takes " + std::string(command->files.wording));
    options.gameData = LoadCliGameData(options);
    return command->run(CommandCall{args, options, std::cout, std::cerr, UsageError});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CliArguments args = ParseCliArguments(words, ValuedOptions());
    if (args.Flag("--help") || args.Flag("-h") || args.command == "help") return Usage(std::cout, kExitOk);
    if (!args.error.empty()) return UsageError(args.error);
    if (const std::string option = UnknownOption(args); !option.empty())
        return UsageError(args.command.empty() ? "unknown option " + option : "'" + args.command + "' does not take " + option);
    if (args.command.empty()) return Usage(std::cerr, kExitUsage);
    return FlushOutput(std::cout, std::cerr, Dispatch(args, ProgramFolder(argc > 0 ? argv[0] : nullptr)));
}
