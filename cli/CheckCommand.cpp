// `check`: reads the rules, summarises the matches and prints each one's verdict.
#include "cli/CheckCommand.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/CliFailure.h"
#include "cli/JsonWriter.h"
#include "cli/LeagueRules.h"
#include "cli/SummaryOutput.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {
namespace {

// A rules file is a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxRulesBytes = 1024 * 1024;

struct Verdict {
    const SummaryRow* row = nullptr;
    std::vector<std::string> breaches;
};

std::optional<std::string> ReadRulesText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > kMaxRulesBytes || ec)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string JoinedBreaches(const std::vector<std::string>& breaches) {
    std::string text;
    for (const std::string& breach : breaches) text += (text.empty() ? "" : "; ") + breach;
    return text;
}

void WriteText(const std::vector<Verdict>& verdicts, std::ostream& out) {
    for (const Verdict& verdict : verdicts) {
        out << (verdict.breaches.empty() ? "PASS " : "FLAG ") << TerminalText(verdict.row->file.string()) << '\n';
        for (const std::string& breach : verdict.breaches) out << "  - " << TerminalText(breach) << '\n';
    }
}

void WriteCsv(const std::vector<Verdict>& verdicts, std::ostream& out) {
    out << "file,matchKey,copies,verdict,reasons\r\n";
    for (const Verdict& verdict : verdicts) {
        out << CsvField(verdict.row->file.string()) << ',' << verdict.row->matchKey << ',' << verdict.row->copies << ','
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
        if (verdict.row->matchKey.empty()) json.Key("matchKey").Null();
        else json.Key("matchKey").String(verdict.row->matchKey);
        json.Key("copies").Int(verdict.row->copies);
        json.Key("verdict").String(verdict.breaches.empty() ? "PASS" : "FLAG");
        json.Key("reasons").BeginArray(JsonLayout::Inline);
        for (const std::string& breach : verdict.breaches) json.String(breach);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    out << '\n';
}

}  // namespace

int RunCheckCommand(const CheckRequest& request, const CommonOptions& commonOptions, std::ostream& out,
                    std::ostream& err) {
    const std::string rulesName = request.rulesFile.string();
    const std::optional<std::string> text = ReadRulesText(request.rulesFile);
    if (!text)
        return ReportFailure({.exitCode = kExitCouldNotOpen, .message = TerminalText(rulesName) + ": Could not open the rules file.",
                              .showUsage = false, .command = {}},
                             err);
    const RulesReading reading = ReadLeagueRules(*text);
    if (!reading.error.empty())
        return ReportFailure(UsageFailure(TerminalText(rulesName + ", " + reading.error), "check"), err);

    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);
    const std::vector<SummaryRow> rows = UniqueMatches(SummariseRequest(request.matches, options, err));
    if (rows.empty()) return ReportNoReplaysFound(request.matches, err);

    std::vector<Verdict> verdicts;
    for (const SummaryRow& row : rows) verdicts.push_back({&row, RuleBreaches(reading.rules, row)});
    switch (request.matches.format) {
        case SummaryFormat::Text: WriteText(verdicts, out); break;
        case SummaryFormat::Csv: WriteCsv(verdicts, out); break;
        case SummaryFormat::Json: WriteJson(verdicts, out); break;
    }
    const bool anyFlagged =
        std::any_of(verdicts.begin(), verdicts.end(), [](const Verdict& verdict) { return !verdict.breaches.empty(); });
    return anyFlagged ? kExitFlagged : kExitOk;
}

}  // namespace tarnwick::cli
