// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/InfoCommand.h"

namespace {

constexpr const char* kUsage =
    "Usage: tarnwick-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Reads Company of Heroes replays (.rec) and prints what happened in the match.\n"
    "\n"
    "Commands:\n"
    "  info REPLAY        match information (name, version, type, length, date, map,\n"
    "                     recording player) and the game settings\n"
    "  --help             this text\n"
    "\n"
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay.\n";

int Usage(std::ostream& stream, int code) {
    stream << kUsage;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnwick::cli;
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CliArguments args = ParseCliArguments(words, {"--data", "-o", "--player", "--class", "--size"});
    if (args.Flag("--help") || args.Flag("-h") || args.command == "help") return Usage(std::cout, kExitOk);
    if (!args.error.empty()) {
        std::cerr << "tarnwick-cli: " << args.error << '\n';
        return kExitUsage;
    }
    if (args.command == "info" && args.positional.size() == 1)
        return RunInfoCommand(std::filesystem::path(args.positional[0]), std::cout, std::cerr);
    if (args.command.empty()) return Usage(std::cerr, kExitUsage);
    std::cerr << "tarnwick-cli: unknown command or wrong arguments: " << args.command << "\n\n";
    return Usage(std::cerr, kExitUsage);
}
