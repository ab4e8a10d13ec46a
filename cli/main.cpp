// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/OutputCheck.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"

namespace {

using namespace tarnwick::cli;

constexpr const char* kUsage =
    "Usage: tarnwick-cli COMMAND [ARGUMENTS] [--band N] [--data DATAFILE]\n"
    "\n"
    "Reads Company of Heroes replays (.rec) and prints what happened in the match.\n"
    "\n"
    "Commands:\n"
    "  info REPLAY        match information, game settings and players\n"
    "  log REPLAY [--player N] [--class C]\n"
    "                     the Command Log; N is a player number (1, 2, ...), C a class\n"
    "                     code (1 production, 3 buildings, 4 defenses, 5 unit upgrades,\n"
    "                     7 abilities obtained, 8 abilities used, 11 global upgrades,\n"
    "                     13 unit commands)\n"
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
    "  --help             this text\n"
    "\n"
    "Options:\n"
    "  --band N           name identifiers with the data of band N (0 \"1.0 - 1.2\" ... 9 \"2.6+\",\n"
    "                     10 and up from tarnwick.dat) instead of the detected one\n"
    "  --data DATAFILE    extra identifier data instead of tarnwick.dat beside tarnwick-cli\n"
    "\n"
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay, 4 an output file could not be written.\n";

int Usage(std::ostream& stream, int code) {
    stream << kUsage;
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

bool ReadNumber(const std::optional<std::string>& text, int& value) {
    if (!text) return true;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc{} && end == text->data() + text->size();
}

int Dispatch(const CliArguments& args, const std::filesystem::path& programFolder) {
    std::string error;
    const CommonOptions options = ReadCommonOptions(args, programFolder, error);
    if (!error.empty()) return UsageError(error);
    if (args.positional.size() != 1) return UsageError("'" + args.command + "' takes one file");
    const std::filesystem::path file(args.positional[0]);
    if (args.command == "info") return RunInfoCommand(file, options, std::cout, std::cerr);
    if (args.command == "export") return RunExportCommand(file, options, std::cout, std::cerr);
    if (args.command == "chat") return RunChatCommand(file, options, args.Flag("--lag"), std::cout, std::cerr);
    if (args.command == "json") return RunJsonCommand(file, options, std::cout, std::cerr);
    if (args.command == "stats") return RunStatsCommand(file, options, std::cout, std::cerr);
    if (args.command == "graph") {
        const auto outFile = args.Option("-o");
        if (!outFile) return UsageError("'graph' needs -o FILE.svg");
        int width = kDefaultGraphWidth, height = kDefaultGraphHeight;
        if (const auto size = args.Option("--size"); size && !ParseGraphSize(*size, width, height))
            return UsageError("--size takes WIDTHxHEIGHT, each from 1 to 10000, e.g. 800x400");
        return RunGraphCommand(file, options, *outFile, width, height, std::cout, std::cerr);
    }
    if (args.command == "ids") return RunIdsCommand(file, options.dataFile, programFolder, std::cout, std::cerr);
    if (args.command == "log") {
        LogFilter filter;
        if (!ReadNumber(args.Option("--player"), filter.player) || !ReadNumber(args.Option("--class"), filter.commandClass))
            return UsageError("--player and --class take numbers");
        return RunLogCommand(file, options, filter, std::cout, std::cerr);
    }
    return UsageError("unknown command: " + args.command);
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
