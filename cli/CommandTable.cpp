// The command table of tarnwick-cli and each command's reading of its options.
#include "cli/CommandTable.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "cli/BuildOrderCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/MapCommand.h"
#include "cli/RenameCommand.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "cli/SummaryCommand.h"

namespace tarnwick::cli {
namespace {

int RunLog(const CommandCall& call) {
    LogFilter filter;
    for (const auto& [option, target] : {std::pair{"--player", &filter.player}, {"--class", &filter.commandClass}}) {
        const std::optional<std::string> text = call.args.Option(option);
        if (!text) continue;
        const std::optional<int> number = ParseWholeNumber(*text);
        if (!number) return call.usageError("--player and --class take numbers");
        *target = *number;
    }
    return RunLogCommand(call.args.positional[0], call.options, filter, call.out, call.err);
}

int RunGraph(const CommandCall& call) {
    const auto outFile = call.args.Option("-o");
    if (!outFile) return call.usageError("'graph' needs -o FILE.svg");
    int width = kDefaultGraphWidth, height = kDefaultGraphHeight;
    if (const auto size = call.args.Option("--size"); size && !ParseGraphSize(*size, width, height))
        return call.usageError("--size takes WIDTHxHEIGHT, each from 1 to 10000, e.g. 800x400");
    return RunGraphCommand(call.args.positional[0], call.options, *outFile, width, height, call.out, call.err);
}

int RunBuildOrder(const CommandCall& call) {
    BuildOrderFilter filter;
    if (const auto player = call.args.Option("--player")) {
        const std::optional<int> number = ParseWholeNumber(*player);
        if (!number) return call.usageError("--player takes a number");
        filter.player = *number;
    }
    if (const auto until = call.args.Option("--until")) {
        filter.untilSeconds = ParseGameTime(*until);
        if (!filter.untilSeconds) return call.usageError("--until takes a game time as MM:SS, e.g. 05:30");
    }
    return RunBuildOrderCommand(call.args.positional[0], call.options, filter, call.out, call.err);
}

int RunHtml(const CommandCall& call) {
    const auto outFile = call.args.Option("-o");
    if (!outFile) return call.usageError("'html' needs -o FILE.html");
    return RunHtmlCommand(call.args.positional[0], call.options, *outFile, call.out, call.err);
}

int RunSummary(const CommandCall& call) {
    SummaryRequest request;
    request.paths.assign(call.args.positional.begin(), call.args.positional.end());
    request.recursive = call.args.Flag("--recursive");
    if (call.args.Flag("--csv") && call.args.Flag("--json")) return call.usageError("--csv and --json exclude each other");
    if (call.args.Flag("--csv")) request.format = SummaryFormat::Csv;
    if (call.args.Flag("--json")) request.format = SummaryFormat::Json;
    request.jobs = std::max(1u, std::thread::hardware_concurrency());
    if (const auto jobs = call.args.Option("--jobs")) {
        const std::optional<int> number = ParseWholeNumber(*jobs);
        if (!number || *number < 1 || *number > 256) return call.usageError("--jobs takes a number from 1 to 256");
        request.jobs = static_cast<unsigned>(*number);
    }
    request.progress = isatty(STDERR_FILENO) != 0;
    return RunSummaryCommand(request, call.options, call.out, call.err);
}

// A number option within [low, high]; false when it is given and out of range.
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
    if (!outFile) return call.usageError("'map' needs -o FILE.svg");
    MapOptions map;
    if (const auto at = call.args.Option("--at")) {
        map.atSeconds = ParseGameTime(*at);
        if (!map.atSeconds) return call.usageError("--at takes a game time MM:SS, e.g. 12:30");
    }
    if (!ReadBoundedOption(call, "--range", 0, 6, map.rangeRow))
        return call.usageError("--range takes a number from 0 to 6");
    if (!ReadBoundedOption(call, "--player", 0, 1000, map.player)) return call.usageError("--player takes a player number");
    if (!ReadBoundedOption(call, "--kind", 0, 7, map.kind)) return call.usageError("--kind takes a number from 0 to 7");
    map.labels = call.args.Flag("--labels");
    return RunMapCommand(call.args.positional[0], call.options, map, *outFile, call.out, call.err);
}

int RunInfo(const CommandCall& c) { return RunInfoCommand(c.args.positional[0], c.options, c.out, c.err); }
int RunExport(const CommandCall& c) { return RunExportCommand(c.args.positional[0], c.options, c.out, c.err); }
int RunChat(const CommandCall& c) {
    return RunChatCommand(c.args.positional[0], c.options, c.args.Flag("--lag"), c.out, c.err);
}
int RunJson(const CommandCall& c) { return RunJsonCommand(c.args.positional[0], c.options, c.out, c.err); }
int RunStats(const CommandCall& c) { return RunStatsCommand(c.args.positional[0], c.options, c.out, c.err); }
int RunIds(const CommandCall& c) {
    return RunIdsCommand(c.args.positional[0], c.options.dataFile, c.options.programFolder, c.out, c.err);
}
int RunRename(const CommandCall& c) {
    integration::DiskReplayFiles files;
    return RunRenameCommand(files, c.args.positional[0], c.args.positional[1], c.args.Flag("--backup"), c.out, c.err);
}

constexpr std::string_view kCommonOptions[] = {"--band", "--data", "--help", "-h"};
constexpr std::string_view kCommonValuedOptions[] = {"--band", "--data"};
// Options of the commands that take a value; the rest are flags.
constexpr std::string_view kValuedCommandOptions[] = {"-o",     "--player", "--class", "--size", "--jobs",
                                                       "--until", "--at",     "--range", "--kind"};

bool Lists(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"info", {}, RunInfo},
        {"export", {}, RunExport},
        {"chat", {"--lag"}, RunChat},
        {"json", {}, RunJson},
        {"stats", {}, RunStats},
        {"graph", {"-o", "--size"}, RunGraph},
        {"log", {"--player", "--class"}, RunLog},
        {"build-order", {"--player", "--until"}, RunBuildOrder},
        {"html", {"-o"}, RunHtml},
        {"map", {"-o", "--at", "--range", "--player", "--kind", "--labels"}, RunMap},
        {"summary", {"--recursive", "--csv", "--json", "--jobs"}, RunSummary, kFilesAndFolders},
        {"ids", {}, RunIds},
        {"rename", {"--backup"}, RunRename, {2, 2, "a replay and a new name"}},
    };
    return commands;
}

const CliCommand* FindCliCommand(std::string_view name) {
    for (const CliCommand& command : CliCommands())
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<std::string> ValuedOptions() {
    std::vector<std::string> options(std::begin(kCommonValuedOptions), std::end(kCommonValuedOptions));
    options.insert(options.end(), std::begin(kValuedCommandOptions), std::end(kValuedCommandOptions));
    return options;
}

std::string UnknownOption(const CliArguments& args) {
    if (args.command.empty()) {
        for (const auto& [name, value] : args.options)
            if (name != "--help" && name != "-h") return name;
        return {};
    }
    const CliCommand* command = FindCliCommand(args.command);
    if (command == nullptr) return {};
    for (const auto& [name, value] : args.options)
        if (!Lists(kCommonOptions, name) && !Lists(command->options, name)) return name;
    return {};
}

}  // namespace tarnwick::cli
