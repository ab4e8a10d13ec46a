// Reads tarnwick-cli's command line through the command rows and runs the command it names.
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>

#include "cli/CliFailure.h"
#include "cli/CommandTable.h"
#include "cli/ExitCodes.h"
#include "cli/NameChoice.h"
#include "cli/OutputCheck.h"
#include "replay/Result.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::cli {
namespace {

// The column where the usage text's descriptions start.
constexpr std::size_t kHelpColumn = 21;

constexpr std::string_view kUsageIntro =
    "Reads Company of Heroes replays (.rec) and prints what happened in the match.\n";

// Shared by UsageText and CommandHelpText, so both end with the same exit-code lines.
constexpr std::string_view kExitCodesHelp =
    "Exit codes: 0 done, 1 wrong usage, 2 the file could not be opened,\n"
    "3 the file is not a Company of Heroes replay, 4 an output file could not be written,\n"
    "5 check flagged a match, 6 organize --move kept a replay that changed or could not be\n"
    "removed (it is copied), 130 or 143 stopped by Ctrl-C or SIGTERM (watch, which runs until\n"
    "stopped, ends with 0).\n";

constexpr std::string_view kDoubleDashHelp =
    "ends the options: every word after it is an argument, even one that\n"
    "begins with '-' (a replay's name, a new name)";

// "  SYNOPSIS" and the help beside it, or below it when the synopsis reaches the help's column.
std::string HelpEntry(const std::string& synopsis, std::string_view help) {
    // The synopsis is padded to kHelpColumn: "  --data FILE" (13 characters) gets 8 spaces; one of
    // 21 characters or more puts the help on the next line, indented 21.
    std::string text = "  " + synopsis;
    text += text.size() < kHelpColumn ? std::string(kHelpColumn - text.size(), ' ') : "\n" + std::string(kHelpColumn, ' ');
    // Every newline inside the help is followed by the indent, so its later lines stay in the
    // column.
    for (const char c : help) text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    return text + "\n";
}

// How many positional words a command takes; most is SIZE_MAX when there is no limit.
struct Arity {
    std::size_t least = 0;
    std::size_t most = 0;
};

// One word of `arguments` for each argument; "NAME..." stands for one or more.
Arity ArityOf(std::string_view arguments) {
    Arity arity;
    for (std::size_t start = 0; start < arguments.size();) {
        // The last word has no space after it, so npos is clipped to the end.
        const std::size_t end = std::min(arguments.find(' ', start), arguments.size());
        ++arity.least;
        // Each word overwrites `most`, so only a final "..." lifts the limit: "REPLAY OUT" gives 2
        // and 2, "REPLAY..." gives 1 and SIZE_MAX, and an empty string gives 0 and 0.
        arity.most = arguments.substr(start, end - start).ends_with("...") ? SIZE_MAX : arity.least;
        start = end + 1;
    }
    return arity;
}

std::string WrongValue(const OptionRow& option) {
    // A row's own wording replaces the generic message.
    if (!option.wrongValue.empty()) return std::string(option.wrongValue);
    if (option.kind == OptionKind::Player) return std::string(option.name) + " takes a player's number or name";
    std::string text = std::string(option.name) + " takes a number";
    // The range is mentioned only when a row narrows int's full range: low 1 and high 9 give "NAME
    // takes a number from 1 to 9".
    if (option.low != std::numeric_limits<int>::min() || option.high != std::numeric_limits<int>::max())
        text += " from " + std::to_string(option.low) + " to " + std::to_string(option.high);
    return text;
}

std::string Lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A file of another kind than the command writes ("x.png" for an SVG picture) is refused rather
// than filled with the wrong content; a name without an extension and "-" pass.
std::string WrongExtension(const OptionRow& option, std::string_view command, const std::string& text) {
    // The extension wanted comes from the row's placeholder, such as "FILE.svg"; a placeholder
    // without a dot accepts any name.
    const std::size_t dot = option.value.rfind('.');
    if (dot == std::string_view::npos || text == "-") return {};
    const std::string wanted = Lowercase(std::string(option.value.substr(dot)));
    const std::string given = Lowercase(std::filesystem::path(text).extension().string());
    // The comparison ignores case, so "OUT.SVG" passes for ".svg", and ".htm" passes where ".html"
    // is wanted.
    if (given.empty() || given == wanted || (wanted == ".html" && given == ".htm")) return {};
    return std::string(option.name) + " " + text + ": '" + std::string(command) + "' writes " + wanted +
           " files; give a name ending in " + wanted + ", or - for standard output";
}

// The value of the option as its kind reads it, or the usage error when it does not fit.
Result<OptionValue, std::string> ReadValue(const OptionRow& option, std::string_view command, const std::string& text) {
    // Every kind keeps the raw text; number or size is filled in only by the kinds that read one.
    OptionValue value{text};
    switch (option.kind) {
        case OptionKind::Flag: return value;
        case OptionKind::File: {
            if (std::string wrong = WrongExtension(option, command, text); !wrong.empty()) return wrong;
            return value;
        }
        case OptionKind::Number: {
            const std::optional<int> number = ParseWholeNumber(text);
            // A number outside low..high breaks out to the generic message from WrongValue, just
            // like text that is not a number.
            if (!number || *number < option.low || *number > option.high) break;
            value.number = *number;
            return value;
        }
        case OptionKind::GameTime: {
            const std::optional<int> seconds = ParseCliGameTime(text);
            if (!seconds) break;
            value.number = *seconds;
            return value;
        }
        case OptionKind::Size: {
            const std::optional<PictureSize> size = ParseSize(text, option.low, option.high);
            if (!size) break;
            value.size = *size;
            return value;
        }
        // Only an empty value is refused here; ChoosePlayers turns the text into a player number
        // after loading.
        case OptionKind::Player:  // the match's names are known once the replay is read
            if (text.empty()) break;
            return value;
        case OptionKind::Choice: {
            // The row's placeholder lists the choices split by '|', and the value is the index of
            // the exact, case-sensitive match: "text|csv|json" with "csv" gives 1.
            std::string_view words = option.value;
            for (int index = 0; !words.empty(); ++index) {
                const std::size_t bar = words.find('|');
                if (words.substr(0, bar) == text) {
                    value.number = index;
                    return value;
                }
                // Without a further '|' the whole rest is dropped, which ends the loop.
                words.remove_prefix(bar == std::string_view::npos ? words.size() : bar + 1);
            }
            break;
        }
        case OptionKind::CommandClass: {
            // ChooseCommandClass's own message is passed on as the usage error.
            const Result<int, std::string> code = ChooseCommandClass(text);
            if (!code) return code.Failure();
            value.number = *code;
            return value;
        }
    }
    // Every kind that breaks out of the switch ends here.
    return WrongValue(option);
}

// A player option's name or number as the player number of the analysed match.
std::optional<CliFailure> ChoosePlayers(const CliCommand& command, const AnalysedReplay& analysed, OptionValues& values) {
    // Runs after loading; the text given for each player option is replaced by the chosen player
    // number in `number`.
    for (const OptionRow& option : command.options) {
        const auto it = values.find(option.name);
        if (option.kind != OptionKind::Player || it == values.end()) continue;
        const Result<int, std::string> player = ChoosePlayer(it->second.text, analysed.result.players);
        // The failure carries no command here; RunCommand fills it in before reporting.
        if (!player) return UsageFailure(player.Failure());
        it->second.number = *player;
    }
    return std::nullopt;
}

// Checks the options of `rows` in their order and adds their values; the first that is missing,
// clashes or does not fit is the usage failure.
std::optional<CliFailure> ReadOptions(const std::vector<OptionRow>& rows, std::string_view command,
                                      const CliArguments& args, OptionValues& values) {
    for (const OptionRow& option : rows) {
        const std::optional<std::string> text = args.Option(std::string(option.name));
        if (!text) {
            // A missing required option is reported before any later row is looked at.
            if (option.required) return UsageFailure("'" + std::string(command) + "' needs " + OptionSynopsis(option));
            continue;
        }
        // The clash is found only through the row that names `excludes`, and only when that row's
        // option is given.
        if (!option.excludes.empty() && args.Flag(std::string(option.excludes)))
            return UsageFailure(std::string(option.excludes) + " and " + std::string(option.name) + " exclude each other");
        Result<OptionValue, std::string> value = ReadValue(option, command, *text);
        if (!value) return UsageFailure(value.Failure());
        // emplace keeps an existing key, so a value already read for the same name, such as a
        // common option's, is not replaced.
        values.emplace(option.name, std::move(value).Value());
    }
    return std::nullopt;
}

// The command the words name with the values of all its options, once every check has passed.
struct CheckedCommand {
    const CliCommand* command = nullptr;
    OptionValues values;
};

std::optional<CliFailure> CheckCommandLine(const CliArguments& args, CheckedCommand& checked) {
    // The checks run in a fixed order and the first failure wins: unreadable words, an unknown
    // option, no command, common options, an unknown command, the argument count, then the
    // command's own options.
    if (!args.error.empty()) return UsageFailure(args.error);
    if (const std::string option = UnknownOption(args); !option.empty())
        return UsageFailure(args.command.empty() ? "unknown option " + option
                                                 : "'" + args.command + "' does not take " + option);
    // An empty message makes ReportFailure print the whole usage text.
    if (args.command.empty()) return UsageFailure("");
    if (auto failure = ReadOptions(CommonOptionRows(), args.command, args, checked.values)) return failure;
    checked.command = FindCliCommand(args.command);
    if (checked.command == nullptr) return UsageFailure("unknown command: " + args.command);
    const Arity arity = ArityOf(checked.command->arguments);
    // With "REPLAY..." any count from 1 upwards passes; with "REPLAY OUT" exactly 2 does.
    if (args.positional.size() < arity.least || args.positional.size() > arity.most)
        return UsageFailure("'" + args.command + "' takes " + std::string(checked.command->argumentsWording));
    return ReadOptions(checked.command->options, args.command, args, checked.values);
}

// Game data is loaded once here, after the band and data file are known; the band stays at its
// default when --band is not given.
CommonOptions ReadCommonOptions(const OptionValues& values, const std::filesystem::path& programFolder) {
    CommonOptions options;
    if (const auto band = values.find("--band"); band != values.end()) options.band = band->second.number;
    if (const auto data = values.find("--data"); data != values.end()) options.dataFile = std::filesystem::path(data->second.text);
    options.programFolder = programFolder;
    options.gameData = LoadCliGameData(options);
    return options;
}

// The command's run, after the load step when its row needs an analysed replay.
int RunCommand(const CliCommand& command, const std::vector<std::string>& arguments, const OptionValues& values,
               const CommonOptions& options, std::ostream& out, std::ostream& err) {
    // A copy, so the per-command settings below never change the shared options.
    CommonOptions commandOptions = options;
    commandOptions.mapMarks = command.showsMapMarks;
    commandOptions.commandLogOnly = command.showsOnlyTheLog;
    // A command whose row needs no analysed replay runs at once, with no analysed pointer.
    if (!command.needsAnalysedReplay) return command.run({arguments, values, commandOptions, out, err});
    // The first positional word is read as the replay to analyse before the command runs.
    return WithAnalysedReplay(arguments[0], commandOptions, err, [&](const AnalysedReplay& analysed) {
        // A copy, because ChoosePlayers writes player numbers into it.
        OptionValues chosen = values;
        if (std::optional<CliFailure> failure = ChoosePlayers(command, analysed, chosen)) {
            // The failure points to this command's help.
            failure->command = command.name;
            return ReportFailure(*failure, err);
        }
        return command.run({arguments, chosen, commandOptions, out, err, &analysed});
    });
}

}  // namespace

std::string OptionSynopsis(const OptionRow& option) {
    // "--size" with placeholder "WxH" gives "--size WxH"; a flag has no placeholder and stays
    // bare.
    return std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
}

std::string CommandSynopsis(const CliCommand& command) {
    std::string text = std::string(command.name) + " " + std::string(command.arguments);
    for (const OptionRow& option : command.options) {
        if (option.required) {
            text += " " + OptionSynopsis(option);
        } else if (!option.excludes.empty() && text.ends_with("[" + std::string(option.excludes) + "]")) {
            text.insert(text.size() - 1, " | " + OptionSynopsis(option));
        } else {
            text += " [" + OptionSynopsis(option) + "]";
        }
    }
    return text;
}

std::string CommandHelpText(const CliCommand& command) {
    std::string text = "Usage: tarnwick-cli " + CommandSynopsis(command);
    // Only common options that take a value join the usage line; flags are listed elsewhere.
    for (const OptionRow& option : CommonOptionRows())
        if (!option.value.empty()) text += " [" + OptionSynopsis(option) + "]";
    text += "\n\n" + HelpEntry(CommandSynopsis(command), command.help);
    // moreHelp is given the column so its lines line up with the rest.
    if (command.moreHelp != nullptr) text += command.moreHelp(kHelpColumn);
    text += "\nOptions every command takes:\n";
    for (const OptionRow& option : CommonOptionRows())
        if (!option.value.empty()) text += HelpEntry(OptionSynopsis(option), option.help);
    text += HelpEntry("--", kDoubleDashHelp);
    return text + "\n" + std::string(kExitCodesHelp);
}

std::string_view UsageIntro() { return kUsageIntro; }

std::string_view ExitCodesHelp() { return kExitCodesHelp; }

std::string VersionText() { return "tarnwick-cli " TARNWICK_VERSION "\n"; }

std::string UsageText() {
    std::string text = "Usage: tarnwick-cli COMMAND [ARGUMENTS]";
    for (const OptionRow& option : CommonOptionRows())
        if (!option.value.empty()) text += " [" + OptionSynopsis(option) + "]";
    text += "\n\n" + std::string(kUsageIntro) + "\nCommands:\n";
    for (const CliCommand& command : CliCommands()) {
        text += HelpEntry(CommandSynopsis(command), command.help);
        if (command.moreHelp != nullptr) text += command.moreHelp(kHelpColumn);
    }
    // What the program does instead of a command, then what every command takes.
    for (const OptionRow& option : CommonOptionRows())
        if (option.value.empty() && !option.help.empty()) text += HelpEntry(OptionSynopsis(option), option.help);
    text += "\nOptions:\n";
    for (const OptionRow& option : CommonOptionRows())
        if (!option.value.empty()) text += HelpEntry(OptionSynopsis(option), option.help);
    text += HelpEntry("--", kDoubleDashHelp);
    return text + "\n" + std::string(kExitCodesHelp);
}

int RunCommandLine(const std::vector<std::string>& words, const std::filesystem::path& programFolder,
                   std::ostream& out, std::ostream& err) {
    const CliArguments args = ParseCliArguments(words, ValuedOptions());
    // Help is handled before any other check, so it is shown even when the rest of the words would
    // fail.
    if (args.Flag("--help") || args.Flag("-h") || args.command == "help") {
        // "map --help" and "help map" show that command's page, "--help" and "help" the whole text.
        const std::string named = args.command != "help" ? args.command : args.positional.empty() ? "" : args.positional[0];
        const CliCommand* command = FindCliCommand(named);
        if (command == nullptr && !named.empty()) return ReportFailure(UsageFailure("unknown command: " + named), err);
        out << (command != nullptr ? CommandHelpText(*command) : UsageText());
        // FlushOutput makes a failed write to `out` change the exit code.
        return FlushOutput(out, err, kExitOk);
    }
    if (args.Flag("--version") || args.Flag("-V")) {
        out << VersionText();
        return FlushOutput(out, err, kExitOk);
    }
    CheckedCommand checked;
    if (auto failure = CheckCommandLine(args, checked)) {
        // The failure points to a command's help only when the words name a known command;
        // otherwise it points to the whole help.
        if (FindCliCommand(args.command) != nullptr) failure->command = args.command;
        return ReportFailure(*failure, err);
    }
    // ReadCommonOptions runs only after every check has passed, so game data is never loaded for a
    // refused command line.
    return FlushOutput(out, err, RunCommand(*checked.command, args.positional, checked.values,
                                            ReadCommonOptions(checked.values, programFolder), out, err));
}

}  // namespace tarnwick::cli
