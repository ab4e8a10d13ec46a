// `check`: reads the rules, summarises the matches and prints each one's verdict.
#include "cli/CheckCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/CliFailure.h"
#include "cli/JsonWriter.h"
#include "cli/SummaryOutput.h"
#include "cli/TerminalText.h"
#include "collection/LeagueRules.h"
#include "collection/MatchGroups.h"

namespace tarnwick::cli {
namespace {

// One match's outcome: a pointer into the rows vector of RunCheckCommand, which must outlive every
// Verdict, and the breached rules; no breaches means PASS, any means FLAG.
struct Verdict {
    const collection::ReplayRow* row = nullptr;
    std::vector<std::string> breaches;
};

// A file that is no replay breaks every rule with its own reason.
std::vector<std::string> BreachesOf(const collection::LeagueRules& rules, const collection::ReplayRow& row) {
    // A row with a problem is not checked against the rules; its problem text is its single
    // reason, so it always shows as FLAG.
    if (row.problem) return {RowProblemText(row)};
    return collection::RuleBreaches(rules, row);
}

std::string JoinedBreaches(const std::vector<std::string>& breaches) {
    std::string text;
    // Reasons are joined with "; " between them: {"a", "b"} gives "a; b", and no reasons give an
    // empty string.
    for (const std::string& breach : breaches) text += (text.empty() ? "" : "; ") + breach;
    return text;
}

void WriteText(const std::vector<Verdict>& verdicts, std::ostream& out) {
    for (const Verdict& verdict : verdicts) {
        // The file name and each reason go through TerminalText before they reach the terminal.
        out << (verdict.breaches.empty() ? "PASS " : "FLAG ") << TerminalText(verdict.row->file.string()) << '\n';
        for (const std::string& breach : verdict.breaches) out << "  - " << TerminalText(breach) << '\n';
    }
}

// "allies", "axis", or empty when it cannot be told (or the file is no replay).
const char* WinnerKey(const collection::ReplayRow& row) {
    if (row.problem) return "";
    switch (row.result.winner) {
        case Side::Allies: return "allies";
        case Side::Axis: return "axis";
        // An undecided winner falls out of the switch to the empty key below.
        case Side::None: break;
    }
    return "";
}

// A problem row has no result to read, so its reason key is empty.
const char* ReasonKey(const collection::ReplayRow& row) { return row.problem ? "" : ResultReasonKey(row.result.reason); }

void WriteCsv(const std::vector<Verdict>& verdicts, std::ostream& out) {
    // Lines end in CRLF; only the file name and the joined reasons go through CsvField, the other
    // fields are written as they are.
    out << "file,matchKey,copies,probableWinner,resultReason,verdict,reasons\r\n";
    for (const Verdict& verdict : verdicts) {
        out << CsvField(verdict.row->file.string()) << ',' << verdict.row->matchKey << ',' << verdict.row->copies << ','
            << WinnerKey(*verdict.row) << ',' << ReasonKey(*verdict.row) << ','
            << (verdict.breaches.empty() ? "PASS" : "FLAG") << ',' << CsvField(JoinedBreaches(verdict.breaches))
            << "\r\n";
    }
}

void WriteJson(const std::vector<Verdict>& verdicts, std::ostream& out) {
    JsonWriter json(out);
    json.BeginArray();
    for (const Verdict& verdict : verdicts) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("file").String(verdict.row->file.string());
        // Empty values are written as JSON null rather than "", here for the match key, below for
        // the winner and for a problem row's reason.
        if (verdict.row->matchKey.empty()) json.Key("matchKey").Null();
        else json.Key("matchKey").String(verdict.row->matchKey);
        json.Key("copies").Int(verdict.row->copies);
        // WinnerKey returns "" when the winner is unknown, so testing its first character tells
        // empty from set.
        if (*WinnerKey(*verdict.row) == '\0') json.Key("probableWinner").Null();
        else json.Key("probableWinner").String(WinnerKey(*verdict.row));
        if (verdict.row->problem) json.Key("resultReason").Null();
        else json.Key("resultReason").String(ReasonKey(*verdict.row));
        json.Key("verdict").String(verdict.breaches.empty() ? "PASS" : "FLAG");
        json.Key("reasons").BeginArray(JsonLayout::Inline);
        for (const std::string& breach : verdict.breaches) json.String(breach);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    // The array is followed by a newline so the output ends in one.
    out << '\n';
}

}  // namespace

int RunCheckCommand(const CheckRequest& request, const CommonOptions& commonOptions, std::ostream& out,
                    std::ostream& err) {
    const std::string rulesName = request.rulesFile.string();
    const Result<std::string> text = collection::ReadRulesFile(request.rulesFile);
    // A rules file that cannot be read ends with kExitCouldNotOpen and no pointer to the help.
    if (!text)
        return ReportFailure({.exitCode = kExitCouldNotOpen,
                              .message = TerminalText(rulesName) + ": Could not open the rules file (" +
                                         text.Failure().message + ").",
                              .showUsage = false, .command = {}},
                             err);
    Result<collection::LeagueRules> rules = collection::ReadLeagueRules(*text);
    // Text that is not valid rules counts as wrong usage and points to the help of check.
    if (!rules) return ReportFailure(UsageFailure(TerminalText(rulesName + ", " + rules.Failure().message), "check"), err);
    // The roster is loaded relative to the rules file's folder; a Refused problem counts as wrong
    // usage, any other as a file that could not be opened.
    if (const Result<> roster = collection::LoadRoster(*rules, request.rulesFile.parent_path()); !roster) {
        const std::string message = TerminalText(rulesName + ", " + roster.Failure().message);
        if (roster.Failure().kind == ProblemKind::Refused) return ReportFailure(UsageFailure(message, "check"), err);
        return ReportFailure(PlainFailure(kExitCouldNotOpen, message + "."), err);
    }
    // This refusal is reported before any replay is read.
    if (const auto refused = RefusedCacheFile(request.matches, "check")) return ReportFailure(*refused, err);

    // A copy, so game data can be filled in when the caller gave none without changing the
    // caller's options.
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);
    // `rows` must stay alive while `verdicts` holds pointers into it.
    const std::vector<collection::ReplayRow> rows =
        collection::UniqueMatches(SummariseRequest(request.matches, options, err));
    // No replay left to check: ReportNoReplaysFound prints the message and chooses the exit code.
    if (rows.empty()) return ReportNoReplaysFound(request.matches, err);

    std::vector<Verdict> verdicts;
    for (const collection::ReplayRow& row : rows) verdicts.push_back({&row, BreachesOf(*rules, row)});
    switch (request.matches.format) {
        case SummaryFormat::Text: WriteText(verdicts, out); break;
        case SummaryFormat::Csv: WriteCsv(verdicts, out); break;
        case SummaryFormat::Json: WriteJson(verdicts, out); break;
    }
    // Every verdict is written first; a single FLAG then turns the exit code to kExitFlagged.
    const bool anyFlagged =
        std::any_of(verdicts.begin(), verdicts.end(), [](const Verdict& verdict) { return !verdict.breaches.empty(); });
    return anyFlagged ? kExitFlagged : kExitOk;
}

}  // namespace tarnwick::cli
