// The rows of tarnwick-cli's commands and options, and the lookups the command line makes in them.
#include "cli/CommandTable.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "cli/BuildOrderCommand.h"
#include "cli/CheckCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/MapCommand.h"
#include "cli/OrganizeCommand.h"
#include "cli/RenameCommand.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "cli/StopSignals.h"
#include "cli/SummaryCommand.h"
#include "cli/WatchCommand.h"

namespace tarnwick::cli {
namespace {

using enum OptionKind;

constexpr int kMaxSummaryJobs = 256;

const OptionRow kDateOrderOption{.name = "--date-order", .kind = Choice, .value = "dmy|mdy",
                                 .wrongValue = "--date-order takes dmy (day first) or mdy (month first)"};

// dmy is the choice's first word, mdy its second.
DateOrder DateOrderOf(const CommandCall& c) {
    // The Choice row for --date-order stores the index of the word given, so "dmy" arrives as 0
    // and "mdy" as 1; an absent option gives no value and maps to Unset.
    const std::optional<int> choice = c.Number("--date-order");
    if (!choice) return DateOrder::Unset;
    // Any index other than 0 is read as month first; the row's value has only two words, so only 1
    // can reach this branch.
    return *choice == 0 ? DateOrder::DayMonth : DateOrder::MonthDay;
}

// Gathers every summary option into one request; `check` reuses this through ReadCheckRequest, so
// any option read here must either have a row in both commands or read as absent when not given.
SummaryRequest ReadSummaryRequest(const CommandCall& c) {
    SummaryRequest request;
    // Every argument is a path here, so the command's "PATH..." arguments are copied whole.
    request.paths.assign(c.arguments.begin(), c.arguments.end());
    request.recursive = c.Flag("--recursive");
    // The --json row excludes --csv, so at most one of the two is present; were both present,
    // Json, set last, would win.
    if (c.Flag("--csv")) request.format = SummaryFormat::Csv;
    if (c.Flag("--json")) request.format = SummaryFormat::Json;
    // Each worker holds a replay and its analysis: past a few per core more only cost memory.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Without --jobs the count is one per core, and any value is capped at four per core: on 8
    // cores, --jobs 64 gives 32 and no --jobs gives 8. hardware_concurrency may report 0, which
    // the max above turns into 1, so the cap is then 4. The row keeps --jobs from 1 to 256, so the
    // cast from int never sees a negative.
    request.jobs = std::min(static_cast<unsigned>(c.Number("--jobs").value_or(static_cast<int>(cores))), 4 * cores);
    // The progress display is only asked for when standard error is a terminal, so output
    // redirected to a file or pipe carries no progress lines.
    request.progress = isatty(STDERR_FILENO) != 0;
    request.unique = c.Flag("--unique");
    request.players = c.Flag("--players");
    // Text gives an empty string when --cache or --roster is absent, so an empty name here means
    // "not given".
    request.cacheFile = c.Text("--cache");
    request.dateOrder = DateOrderOf(c);
    request.rosterFile = c.Text("--roster");
    return request;
}

// `check` takes the rules file as its first argument and the paths after it; this relies on at
// least one argument being present.
CheckRequest ReadCheckRequest(const CommandCall& c) {
    // The paths are every argument but the first, which is the rules file.
    const std::vector<std::string> paths(c.arguments.begin() + 1, c.arguments.end());
    // The summary part is read through a second CommandCall with the same values, common options,
    // streams and replay, differing only in its arguments. Options that `check` has no row for,
    // such as --unique or --cache, are rejected by UnknownOption and so read as absent here.
    return {c.arguments[0], ReadSummaryRequest(CommandCall{paths, c.values, c.options, c.out, c.err, c.analysed})};
}

MapOptions ReadMapOptions(const CommandCall& c) {
    // A default-built MapOptions supplies the value of each option not given, so the defaults live
    // in one place. --at stays optional: its absence means the whole match.
    const MapOptions defaults;
    return MapOptions{.atSeconds = c.Number("--at"),
                      .rangeRow = c.Number("--range").value_or(defaults.rangeRow),
                      .player = c.Number("--player").value_or(defaults.player),
                      .kind = c.Number("--kind").value_or(defaults.kind),
                      .labels = c.Flag("--labels"),
                      .size = c.Number("--size").value_or(defaults.size)};
}

}  // namespace

// Any given option has an entry, so for a flag this yields the entry's default number 0 rather
// than nothing; only absence gives nullopt.
std::optional<int> CommandCall::Number(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<int>(it->second.number);
}

// Meaningful only for a Size row; for any other given option it returns whatever size the entry
// holds.
std::optional<PictureSize> CommandCall::Size(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<PictureSize>(it->second.size);
}

// Absence and an empty value both come back as an empty string; where the difference matters,
// callers ask Flag first, as organize and watch do for --template.
std::string CommandCall::Text(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second.text;
}

// A function-local static is built once, on the first call, and lives until the program ends, so
// the pointers FindCliCommand returns into it stay valid. Each run is a capture-free lambda, which
// converts to the row's plain function pointer.
const std::vector<CliCommand>& CliCommands() {
    // Rows with needsAnalysedReplay dereference c.analysed in their run, so they rely on the
    // caller having loaded the replay; the rows without it (ids, rename, summary, check, organize,
    // watch) never touch it.
    static const std::vector<CliCommand> commands = {
        {.name = "info",
         .arguments = "REPLAY",
         .needsAnalysedReplay = true,
         .help = "match information, game settings and players",
         .run = [](const CommandCall& c) { return RunInfoCommand(*c.analysed, c.out); }},
        {.name = "log",
         .arguments = "REPLAY",
         .options = {{.name = "--player", .kind = Player, .value = "PLAYER"},
                     {.name = "--class", .kind = CommandClass, .value = "CLASS"}},
         .needsAnalysedReplay = true,
         .help = "the Command Log; PLAYER a player's number (1, 2, ...) or name (or the\n"
                 "beginning of one), CLASS a class's code or name",
         .moreHelp = CommandClassCodesHelp,
         .run = [](const CommandCall& c) {
             // A default LogFilter holds the "every player, every class" values, used for
             // whichever of --player and --class is absent.
             const LogFilter all;
             return RunLogCommand(*c.analysed,
                                  {c.Number("--player").value_or(all.player), c.Number("--class").value_or(all.commandClass)},
                                  c.out);
         }},
        {.name = "chat",
         .arguments = "REPLAY",
         .options = {{.name = "--lag"}},
         .needsAnalysedReplay = true,
         .help = "the Chat Log; --lag adds the game's lag warnings",
         .run = [](const CommandCall& c) { return RunChatCommand(*c.analysed, c.Flag("--lag"), c.out); }},
        {.name = "stats",
         .arguments = "REPLAY",
         .needsAnalysedReplay = true,
         .help = "Command Statistics: every player's commands by kind and by name, with\n"
                 "commands per minute (CPM), allied tree then axis tree",
         .run = [](const CommandCall& c) { return RunStatsCommand(*c.analysed, c.out); }},
        {.name = "graph",
         .arguments = "REPLAY",
         .options = {{.name = "-o", .kind = File, .value = "FILE.svg", .required = true},
                     {.name = "--size", .kind = Size, .value = "WxH", .low = 1, .high = kMaxGraphSide,
                      .wrongValue = "--size takes WIDTHxHEIGHT, each from 1 to 10000, e.g. 800x400"}},
         .needsAnalysedReplay = true,
         .help = "the CPM Graph (commands per game minute) as an SVG picture, 800x400\n"
                 "unless --size says otherwise; -o - writes it to standard output",
         .run = [](const CommandCall& c) {
             // Without --size the graph falls back to kDefaultGraphWidth by kDefaultGraphHeight;
             // the row bounds each side from 1 to kMaxGraphSide.
             const PictureSize size = c.Size("--size").value_or(PictureSize{kDefaultGraphWidth, kDefaultGraphHeight});
             // The row marks -o as required, so Text yields the path or "-" for standard output,
             // which the command then handles.
             return RunGraphCommand(*c.analysed, c.Text("-o"), size.width, size.height, c.out, c.err);
         }},
        {.name = "map",
         .arguments = "REPLAY",
         .options = {{.name = "-o", .kind = File, .value = "FILE.svg", .required = true},
                     {.name = "--at", .kind = GameTime, .value = "MM:SS",
                      .wrongValue = "--at takes a game time as MM:SS or minutes, e.g. 12:30 or 12"},
                     {.name = "--range", .kind = Number, .value = "R", .low = 0, .high = 6},
                     {.name = "--player", .kind = Player, .value = "PLAYER"},
                     {.name = "--kind", .kind = Number, .value = "K", .low = 0, .high = 7},
                     {.name = "--labels"},
                     {.name = "--size", .kind = Number, .value = "N", .low = 32, .high = 4096}},
         .needsAnalysedReplay = true,
         .showsMapMarks = true,
         .help = "the Map View as an SVG picture: the map with every command placed on it\n"
                 "up to MM:SS (the whole match without --at); R a time window around it\n"
                 "instead (0 cumulative, 1 10sec, 2 30sec, 3 1min, 4 2min, 5 5min, 6 10min),\n"
                 "PLAYER a player's number or name, K a kind (1 movement, 2 buildings,\n"
                 "3 defenses, 4 unit commands, 5 special abilities, 6 rally points,\n"
                 "7 direct-fire tracking); --labels names what was built, ordered or\n"
                 "used; N pixels square (225 by default); -o - for standard output",
         .run = [](const CommandCall& c) { return RunMapCommand(*c.analysed, ReadMapOptions(c), c.Text("-o"), c.out, c.err); }},
        {.name = "json",
         .arguments = "REPLAY",
         .options = {{.name = "--stable"}},
         .needsAnalysedReplay = true,
         .showsMapMarks = true,
         .help = "the whole analysis as one JSON document (its keys: json.md, in the\n"
                 "zip, in /usr/share/doc/tarnwick-cli/ and in docs/ of the source);\n"
                 "--stable leaves out the scan's time, so two runs give the same bytes",
         .run = [](const CommandCall& c) { return RunJsonCommand(*c.analysed, c.Flag("--stable"), c.out); }},
        {.name = "export",
         .arguments = "REPLAY",
         .options = {{.name = "-o", .kind = File, .value = "FILE.txt"}},
         .needsAnalysedReplay = true,
         .showsOnlyTheLog = true,
         .help = "write the Command Log beside the replay, its whole name with .txt added\n"
                 "(match.rec gives match.rec.txt), as tarnwick.exe REPLAY -x does; or to\n"
                 "FILE.txt, or with -o - to standard output",
         .run = [](const CommandCall& c) {
             // An empty text means -o was not given; it becomes nullopt, the case the help text
             // describes as writing beside the replay.
             const std::string file = c.Text("-o");
             return RunExportCommand(*c.analysed, file.empty() ? std::nullopt : std::optional<std::filesystem::path>(file),
                                     c.out, c.err);
         }},
        {.name = "ids",
         .arguments = "FILE",
         .help = "write the identifier data (unit, building, upgrade, ability and\n"
                 "command names of every version band) to FILE (- standard output)",
         .run = [](const CommandCall& c) {
             // `ids` has no analysed replay; its single argument is the output path, and the data
             // file and program folder come from the common options.
             return RunIdsCommand(c.arguments[0], c.options.dataFile, c.options.programFolder, c.out, c.err);
         }},
        {.name = "build-order",
         .arguments = "REPLAY",
         .options = {{.name = "--player", .kind = Player, .value = "PLAYER"},
                     {.name = "--until", .kind = GameTime, .value = "MM:SS",
                      .wrongValue = "--until takes a game time as MM:SS or minutes, e.g. 05:30 or 5"}},
         .needsAnalysedReplay = true,
         .help = "per player, in time order, what they produced, built, researched and\n"
                 "chose, up to the game time given (MM:SS, or minutes: 5 is 5:00);\n"
                 "PLAYER a player's number or name; unnamed identifiers as #123",
         .run = [](const CommandCall& c) {
             // A Player value arrives as a player number; a missing --player falls back to
             // BuildOrderFilter's default, and a missing --until stays nullopt so the filter has
             // no time limit.
             const BuildOrderFilter filter{c.Number("--player").value_or(BuildOrderFilter{}.player), c.Number("--until")};
             return RunBuildOrderCommand(*c.analysed, filter, c.out);
         }},
        {.name = "html",
         .arguments = "REPLAY",
         .options = {{.name = "-o", .kind = File, .value = "FILE.html", .required = true}},
         .needsAnalysedReplay = true,
         .showsMapMarks = true,
         .help = "one self-contained page to share: match, teams, CPM Graph, build\n"
                 "orders, chat and the Command Log with its filters; -o - for standard\n"
                 "output",
         .run = [](const CommandCall& c) { return RunHtmlCommand(*c.analysed, c.Text("-o"), c.out, c.err); }},
        {.name = "rename",
         .arguments = "REPLAY NEWNAME",
         .argumentsWording = "a replay and a new name",
         .options = {{.name = "--backup"}},
         .help = "change the name under which the game lists the replay (1 to 40\n"
                 "characters); --backup first copies it to REPLAY.bak. The file is\n"
                 "replaced in one step and stays as it was when anything fails",
         .run = [](const CommandCall& c) {
             // A disk-backed file set is made for this call and handed to the rename, which takes
             // the replay from the first argument and the new name from the second.
             integration::DiskReplayFiles files;
             return RunRenameCommand(files, c.arguments[0], c.arguments[1], c.Flag("--backup"), c.out, c.err);
         }},
        {.name = "summary",
         .arguments = "PATH...",
         .argumentsWording = "one or more files or folders",
         .options = {{.name = "--recursive"},
                     {.name = "--csv"},
                     {.name = "--json", .excludes = "--csv"},
                     {.name = "--jobs", .kind = Number, .value = "N", .low = 1, .high = kMaxSummaryJobs},
                     {.name = "--unique"},
                     {.name = "--players"},
                     {.name = "--roster", .kind = File, .value = "ROSTER"},
                     {.name = "--cache", .kind = File, .value = "FILE"},
                     kDateOrderOption},
         .help = "one row per replay of the files and folders (.rec files; sub-folders\n"
                 "with --recursive): date as recorded and as ISO 8601 (dateAmbiguous when\n"
                 "the text does not tell day and month apart: --date-order dmy or mdy says\n"
                 "how to read them, else the reading nearer the file's modification time is\n"
                 "taken; dateOrderFrom says which), map, match, type, length, band,\n"
                 "operation, recorded by, each player's name, kind (human or AI), faction,\n"
                 "team, doctrine, CPM and time left at, the probable result and its\n"
                 "reason, cut (the file stops before the match did), lag warnings and a\n"
                 "match key shared by copies of one match (same date, map and players,\n"
                 "lengths within a minute); --unique keeps the longest copy of each\n"
                 "match; --players gives one row per player instead: games, probable\n"
                 "wins, losses and unknown, factions, doctrines, average CPM and maps,\n"
                 "copies counted once; --roster ROSTER (one player a line, then their\n"
                 "aliases, comma-separated) totals a player's aliases under their name;\n"
                 "N threads (default: one per core); rows sorted by path;\n"
                 "--cache FILE keeps the rows in FILE, so files unchanged since (same\n"
                 "size and time) are not read again",
         .run = [](const CommandCall& c) { return RunSummaryCommand(ReadSummaryRequest(c), c.options, c.out, c.err); }},
        {.name = "check",
         .arguments = "RULES PATH...",
         .argumentsWording = "a rules file and one or more files or folders",
         .options = {{.name = "--recursive"},
                     {.name = "--csv"},
                     {.name = "--json", .excludes = "--csv"},
                     {.name = "--jobs", .kind = Number, .value = "N", .low = 1, .high = kMaxSummaryJobs},
                     kDateOrderOption},
         .help = "check each match (copies once) against a league's rules file of\n"
                 "'key = value' lines (factions, doctrines, maps, match_type: lists;\n"
                 "team_size: 1v1 to 4v4, a list; min_length; humans_only, no_cut_files:\n"
                 "yes or no; max_lag_warnings; roster: a file of players and aliases\n"
                 "beside the rules, every human player must be on it; from, until:\n"
                 "YYYY-MM-DD; resources: standard or high; victory_points: 250, 500 or\n"
                 "1000; # comments): PASS or FLAG with every reason, beside the probable\n"
                 "result in CSV and JSON; --date-order as for summary, for from and\n"
                 "until; exit code 5 when a match is flagged",
         .run = [](const CommandCall& c) { return RunCheckCommand(ReadCheckRequest(c), c.options, c.out, c.err); }},
        {.name = "organize",
         .arguments = "FOLDER...",
         .argumentsWording = "one or more folders",
         .options = {{.name = "--into", .kind = File, .value = "DEST", .required = true},
                     {.name = "--template", .kind = File, .value = "T"},
                     {.name = "--recursive"},
                     {.name = "--move"},
                     {.name = "--dry-run"},
                     kDateOrderOption},
         .help = "copy every replay of the folders (sub-folders too with --recursive)\n"
                 "into DEST, named by the template T, by default\n"
                 "\"{date} {time} {map} - {allies} vs {axis}.rec\"; fields: {date} {time}\n"
                 "{map} {allies} {axis} {players} {type} {name} (the replay name)\n"
                 "{file} (the old name). Never overwrites (\" (2)\", \" (3)\"), not even a\n"
                 "file another program puts there meanwhile; a replay already in DEST is\n"
                 "not copied again; files that are no replays are left alone; copies\n"
                 "keep the original's permissions and time. --move removes each replay\n"
                 "once its copy is in place and read back, and only while it is still\n"
                 "what was read: one that changed (still being written) or cannot be\n"
                 "removed is kept, and the exit code is 6; --dry-run prints what would\n"
                 "be done and writes nothing. Ctrl-C or SIGTERM stops after the replay\n"
                 "in hand (exit code 130 or 143). {date} of an ambiguous date\n"
                 "(10-12-2016) is read as --date-order dmy or mdy says, else in the order\n"
                 "nearer the file's modification time",
         .run = [](const CommandCall& c) {
             // The disk file set and the StopSignals object both live until this lambda returns,
             // so they span the whole RunOrganizeCommand call.
             integration::DiskOrganizeFiles files;
             const StopSignals stopSignals;
             // nameTemplate is set only when --template was given, checked with Flag, so the
             // command's default template is used otherwise. The request is handed the address of
             // StopSignals::Caught rather than the local object.
             const OrganizeCommandRequest request{.paths = {c.arguments.begin(), c.arguments.end()},
                                                  .destination = c.Text("--into"),
                                                  .nameTemplate = c.Flag("--template") ? std::optional(c.Text("--template"))
                                                                                      : std::nullopt,
                                                  .recursive = c.Flag("--recursive"),
                                                  .move = c.Flag("--move"),
                                                  .dryRun = c.Flag("--dry-run"),
                                                  .stopSignal = &StopSignals::Caught,
                                                  .dateOrder = DateOrderOf(c)};
             // The result of RunOrganizeCommand is returned unchanged as the exit code.
             return RunOrganizeCommand(files, request, c.options, c.out, c.err);
         }},
        {.name = "watch",
         .arguments = "FOLDER",
         .argumentsWording = "one folder",
         .options = {{.name = "--into", .kind = File, .value = "DEST", .required = true},
                     {.name = "--template", .kind = File, .value = "T"},
                     kDateOrderOption},
         .help = "keep every match: the game keeps only the last one, as temp.rec in\n"
                 "its playback FOLDER, and writes the next one over it. Runs until\n"
                 "stopped and copies each match into DEST once temp.rec has stopped\n"
                 "changing for 3 seconds, named as organize names it (--template,\n"
                 "--date-order); a line says where each went. The same match is kept\n"
                 "once (\"already kept\"), nothing is overwritten, a temp.rec that is no\n"
                 "replay is left alone, and a copy of a temp.rec that changes meanwhile\n"
                 "is dropped and made again once it settles. Ctrl-C or SIGTERM ends it\n"
                 "(exit code 0); a copy in hand is dropped, and temp.rec is kept at\n"
                 "the next start",
         .run = [](const CommandCall& c) {
             // As in organize, the file set and the StopSignals object stay alive for the whole
             // watch, which runs until stopped.
             integration::DiskOrganizeFiles files;
             const StopSignals stopSignals;
             // `watch` takes exactly one folder, so the first argument is the one watched.
             const WatchCommandRequest request{.folder = c.arguments.front(),
                                               .destination = c.Text("--into"),
                                               .nameTemplate = c.Flag("--template") ? std::optional(c.Text("--template"))
                                                                                   : std::nullopt,
                                               .dateOrder = DateOrderOf(c),
                                               .stopSignal = &StopSignals::Caught};
             // The result of RunWatchCommand is returned unchanged as the exit code.
             return RunWatchCommand(files, request, c.options, c.out, c.err);
         }},
    };
    // The same vector is returned on every call, so lookups over it see the rows in usage-text
    // order.
    return commands;
}

// Also a function-local static, built on the first call; each command accepts these rows besides
// its own, as UnknownOption checks.
const std::vector<OptionRow>& CommonOptionRows() {
    static const std::vector<OptionRow> options = {
        {.name = "--band", .kind = Number, .value = "N", .low = 0, .high = 255,
         .wrongValue = "--band takes a band number from 0 to 9 or one that tarnwick.dat adds",
         .help = "name identifiers with the data of band N (0 \"1.0 - 1.2\" ... 9 \"2.6+\",\n"
                 "10 and up from tarnwick.dat) instead of the detected one"},
        {.name = "--data", .kind = File, .value = "DATAFILE",
         .help = "extra identifier data instead of the shipped tarnwick.dat (beside\n"
                 "tarnwick-cli, else in ../share/tarnwick/ next to its folder)"},
        {.name = "--help", .help = "this text; after a command (map --help), that command's help"},
        {.name = "-h"},
        {.name = "--version", .help = "the program's version (also -V)"},
        {.name = "-V"},
    };
    // The -h and -V rows carry no help text, so they contribute only their names to the lookups.
    return options;
}

// A linear search by exact name over the command rows; an unknown or empty name gives null.
const CliCommand* FindCliCommand(std::string_view name) {
    const std::vector<CliCommand>& commands = CliCommands();
    // The comparison is exact, so "Info" or a prefix such as "buil" finds nothing.
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const CliCommand& c) { return c.name == name; });
    // The pointer points into the static vector, so it never dangles.
    return it == commands.end() ? nullptr : &*it;
}

// The result is the union over every command, so the parser treats a name as taking a value
// whichever command is given: --player, valued in log, map and build-order, is listed once.
std::vector<std::string> ValuedOptions() {
    std::vector<std::string> names;
    // Each name is kept at its first appearance only; common rows come first, then each command's
    // rows in table order.
    const auto add = [&](const std::vector<OptionRow>& rows) {
        for (const OptionRow& row : rows)
            if (row.kind != Flag && std::find(names.begin(), names.end(), row.name) == names.end())
                names.emplace_back(row.name);
    };
    // The common rows --band and --data come first; --help, -h, --version and -V are flags and are
    // skipped.
    add(CommonOptionRows());
    // Flag rows such as --csv or --labels never enter the list, so the word after them stays an
    // argument.
    for (const CliCommand& command : CliCommands()) add(command.options);
    return names;
}

// Checks each given option against the rows of the chosen command and the common rows, and reports
// the first one that neither takes.
std::string UnknownOption(const CliArguments& args) {
    // True when any row in `rows` has exactly that name; the kind of the row plays no part.
    const auto takes = [](const std::vector<OptionRow>& rows, const std::string& name) {
        return std::any_of(rows.begin(), rows.end(), [&](const OptionRow& row) { return row.name == name; });
    };
    // With no command, only the help and version names are allowed, so even --band or --data is
    // reported as unknown here.
    if (args.command.empty()) {
        for (const auto& [name, value] : args.options)
            if (name != "--help" && name != "-h" && name != "--version" && name != "-V") return name;
        // Empty when every option given is a help or version name, or when there are none.
        return {};
    }
    // Finds the rows of the command given on the command line.
    const CliCommand* command = FindCliCommand(args.command);
    // An unknown command yields empty here, so that it is reported as a missing command rather
    // than as an unknown option.
    if (command == nullptr) return {};
    // The first name that fails, in the iteration order of args.options, is the one reported.
    for (const auto& [name, value] : args.options)
        if (!takes(CommonOptionRows(), name) && !takes(command->options, name)) return name;
    return {};
}

}  // namespace tarnwick::cli
