// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/IdsCommand.h"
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
    "  ids FILE [--data DATAFILE]\n"
    "                     write the identifier data (unit, building, upgrade, ability\n"
    "                     and command names of every version band) to FILE; extra data\n"
    "                     is read from tarnwick.dat beside tarnwick-cli or from DATAFILE\n"
    "  --help             this text\n"
    "\n"
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay, 4 the output file could not be written.\n";

// The folder of the running program, where tarnwick.dat is looked for.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return argv0 != nullptr ? std::filesystem::path(argv0).parent_path() : std::filesystem::path{};
}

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
    if (args.command == "ids" && args.positional.size() == 1) {
        const auto data = args.Option("--data");
        return RunIdsCommand(std::filesystem::path(args.positional[0]),
                             data ? std::optional<std::filesystem::path>(*data) : std::nullopt,
                             ProgramFolder(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
    }
    if (args.command.empty()) return Usage(std::cerr, kExitUsage);
    std::cerr << "tarnwick-cli: unknown command or wrong arguments: " << args.command << "\n\n";
    return Usage(std::cerr, kExitUsage);
}
