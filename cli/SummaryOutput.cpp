// Writing summary rows: text for people, CSV for spreadsheets, JSON for scripts.
#include "cli/SummaryOutput.h"

#include <ostream>

#include "cli/JsonFields.h"
#include "cli/ReplayAnalysis.h"
#include "cli/JsonWriter.h"
#include "cli/TerminalText.h"
#include "replay/TextEncoding.h"
#include "reports/GameTime.h"
#include "reports/RecordedDate.h"
#include "reports/Statistics.h"
#include "reports/SettingsText.h"

namespace tarnwick::cli {
namespace {

using collection::ReplayRow;
using collection::RowPlayer;

// The row's facts as the summary's texts (UTF-8).
struct RowTexts {
    std::string date;
    std::string dateIso;  // empty when unreadable
    bool dateAmbiguous = false;
    std::string dateOrderFrom;  // for an ambiguous date: what put day and month in order
    std::string map;
    std::optional<std::string> matchName;
    std::string type;
    std::string bandName;
    std::string recordedBy;
    std::string result;  // the match information's "Result: " line without its label
    std::string cutText;
};

// Each field is converted to UTF-8 from the encoding it was stored in: Windows-1252 for date, map,
// type and band, and UTF-16 for recorder and player names.
RowTexts TextsOf(const ReplayRow& row, const BandNameList& bands) {
    RowTexts texts;
    texts.date = Utf8FromWindows1252(row.date);
    const RecordedDate date = collection::RowDate(row);
    texts.dateIso = IsoDateText(date);
    texts.dateAmbiguous = date.dayMonthAmbiguous;
    // This is set only for an ambiguous date. It is "fileTime" when the file's write time chose
    // the order and "dateOrder" otherwise, so it stays empty for a clear date.
    if (date.dayMonthAmbiguous) texts.dateOrderFrom = row.dayMonthByFileTime ? "fileTime" : "dateOrder";
    texts.map = Utf8FromWindows1252(row.map);
    if (row.matchName) texts.matchName = Utf8FromWindows1252(*row.matchName);
    texts.type = Utf8FromWindows1252(row.matchType);
    texts.bandName = Utf8FromWindows1252(BandName(bands, row.band));
    texts.recordedBy = Utf8FromUtf16(row.recordedBy);
    std::vector<ResultPlayer> named;
    for (const RowPlayer& player : row.players) named.push_back({player.name, player.side});
    // The result description gets each player's name and side, so it can name the players.
    texts.result = Utf8FromUtf16(DescribeProbableResult(row.result, named));
    texts.cutText = Utf8FromWindows1252(DescribeRecordingCut(row.cut));
    return texts;
}

std::string Cpm(const RowPlayer& player) {
    return Utf8FromWindows1252(FormatCpm(player.commands, player.lastCommandSeconds));
}

// Side::None gives an empty text: an empty CSV field and a JSON value decided by `Team`.
// PlayerText leaves the team out in that case.
const char* TeamName(Side side) {
    switch (side) {
        case Side::Allies: return "allies";
        case Side::Axis: return "axis";
        case Side::None: break;
    }
    return "";
}

std::string GameTime(int seconds) { return Utf8FromWindows1252(FormatGameTime(seconds)); }

// For a human with a known team this builds "Name (Faction, allies, Doctrine, CPM 42)". A missing
// faction shows as "?". An AI adds ", AI", and a player who left adds ", left at" with the short
// game time.
std::string PlayerText(const RowPlayer& player) {
    const std::string faction = Utf8FromWindows1252(player.faction);
    std::string text = Utf8FromUtf16(player.name) + " (" + (faction.empty() ? "?" : faction);
    if (player.side != Side::None) text += std::string(", ") + TeamName(player.side);
    text += ", " + Utf8FromWindows1252(player.doctrine) + ", CPM " + Cpm(player);
    if (!player.human) text += ", AI";
    if (player.leftAtSeconds) text += ", left at " + Utf8FromWindows1252(FormatShortGameTime(*player.leftAtSeconds));
    return text + ")";
}

const char* TrueFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string RowProblemText(const ReplayRow& row) { return row.problem ? LoadProblemMessage(row.file, *row.problem) : ""; }

// The repair runs first, so the quoting test and the output both see valid UTF-8. The input `a"b`
// becomes `"a""b"`, and " x" is quoted because of its leading space.
std::string CsvField(std::string_view text) {
    // A spreadsheet reads the file as UTF-8 even when a file name is not.
    const std::string utf8 = WellFormedUtf8(text);
    const bool quote = utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote) return utf8;
    std::string field = "\"";
    for (const char c : utf8) {
        // Each quote inside the field is doubled, as CSV requires.
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

void WriteSummaryText(const std::vector<ReplayRow>& rows, const BandNameList& bands, std::ostream& out) {
    // One terminal line each: a line break in a file name or a map name must not split a row.
    for (const ReplayRow& row : rows) {
        out << TerminalText(row.file.string()) << '\n';
        if (row.problem) {
            out << "  " << TerminalText(RowProblemText(row)) << "\n";
            continue;
        }
        // Only read rows reach here; a problem row printed its message and moved on.
        const RowTexts texts = TextsOf(row, bands);
        // The joined line passes through TerminalText once, so a line break in any part shows as a
        // picture and the row stays on one line.
        out << "  "
            << TerminalText(texts.date + " | " + texts.map + " | " + texts.matchName.value_or("-") + " | " + texts.type +
                            " | " + GameTime(row.lengthSeconds) + " | " + texts.bandName + " | " +
                            Utf8FromWindows1252(OperationName(row.operation)) + " | recorded by " + texts.recordedBy)
            << '\n';
        for (const RowPlayer& player : row.players)
            out << "  " << player.number << ' ' << TerminalText(PlayerText(player)) << '\n';
        out << "  Result: " << TerminalText(texts.result) << '\n';
        if (row.cut.IsCut()) out << "  Warning: " << texts.cutText << '\n';
        // With copies = 3, this prints "Same match as 2 other files".
        if (row.copies > 1)
            out << "  Same match as " << row.copies - 1 << (row.copies == 2 ? " other file" : " other files") << " (key "
                << row.matchKey << ")\n";
    }
}

// Every line has the same column count. There are 14 leading columns, 7 for each of the 8 player
// slots and 9 trailing ones: 79 in all. An unread row pads with empty fields to keep that count.
void WriteSummaryCsv(const std::vector<ReplayRow>& rows, const BandNameList& bands, std::ostream& out) {
    out << "file,error,date,dateIso,dateAmbiguous,dateOrderFrom,map,matchName,type,length,lengthSeconds,bandName,operation,"
           "recordedBy";
    for (std::size_t p = 1; p <= kSummaryCsvPlayers; ++p) {
        const std::string prefix = "player" + std::to_string(p);
        for (const char* field : {"Name", "Kind", "Faction", "Team", "Doctrine", "Cpm", "LeftAt"})
            out << ',' << prefix << field;
    }
    out << ",probableWinner,resultReason,result,cut,cutReason,recordedSeconds,lagWarnings,matchKey,copies\r\n";
    for (const ReplayRow& row : rows) {
        const bool read = !row.problem;
        const RowTexts texts = read ? TextsOf(row, bands) : RowTexts{};
        out << CsvField(row.file.string()) << ',' << CsvField(RowProblemText(row));
        if (read) {
            out << ',' << CsvField(texts.date) << ',' << CsvField(texts.dateIso) << ',' << TrueFalse(texts.dateAmbiguous)
                << ',' << texts.dateOrderFrom;
            for (const std::string& field : {texts.map, texts.matchName.value_or(""), texts.type})
                out << ',' << CsvField(field);
            out << ',' << GameTime(row.lengthSeconds) << ',' << row.lengthSeconds << ',' << CsvField(texts.bandName)
                << ',' << CsvField(Utf8FromWindows1252(OperationName(row.operation))) << ','
                << CsvField(texts.recordedBy);
        } else {
            // There are twelve empty fields, date through recordedBy, after `file` and `error`.
            out << std::string(12, ',');
        }
        // Only the first kSummaryCsvPlayers players are written. A slot with no player gets seven
        // empty fields, matching its seven header columns.
        for (std::size_t p = 0; p < kSummaryCsvPlayers; ++p) {
            if (p < row.players.size()) {
                const RowPlayer& player = row.players[p];
                out << ',' << CsvField(Utf8FromUtf16(player.name)) << ',' << (player.human ? "human" : "AI") << ','
                    << CsvField(Utf8FromWindows1252(player.faction)) << ',' << TeamName(player.side) << ','
                    << CsvField(Utf8FromWindows1252(player.doctrine)) << ',' << CsvField(Cpm(player)) << ','
                    << (player.leftAtSeconds ? GameTime(*player.leftAtSeconds) : "");
            } else {
                out << ",,,,,,,";
            }
        }
        if (read) {
            out << ',' << TeamName(row.result.winner) << ',' << ResultReasonKey(row.result.reason) << ','
                << CsvField(texts.result) << ',' << TrueFalse(row.cut.IsCut()) << ',' << CutReasonKey(row.cut.reason)
                << ',' << row.cut.lastSeconds << ',' << row.lagWarnings << ',' << CsvField(row.matchKey) << ','
                << row.copies;
        } else {
            // The nine empty fields match probableWinner through copies.
            out << std::string(9, ',');
        }
        out << "\r\n";
    }
}

// Every object has `file`, `error`, `match` and `players`. A row that is no replay gets a null
// `match` and an empty `players` array, so a script can test `error` for null before reading the
// rest.
void WriteSummaryJson(const std::vector<ReplayRow>& rows, const BandNameList& bands, std::ostream& out) {
    JsonWriter json(out);
    json.BeginArray();
    for (const ReplayRow& row : rows) {
        json.BeginObject();
        json.Key("file").String(row.file.string());
        if (!row.problem) json.Key("error").Null();
        else json.Key("error").String(RowProblemText(row));
        if (row.problem) {
            json.Key("match").Null();
            json.Key("players").BeginArray(JsonLayout::Inline).EndArray();
            json.EndObject();
            continue;
        }
        const RowTexts texts = TextsOf(row, bands);
        json.Key("match").BeginObject();
        json.Key("date").String(texts.date);
        // An unreadable date is written as JSON null rather than an empty string.
        if (texts.dateIso.empty()) json.Key("dateIso").Null();
        else json.Key("dateIso").String(texts.dateIso);
        json.Key("dateAmbiguous").Bool(texts.dateAmbiguous);
        if (texts.dateOrderFrom.empty()) json.Key("dateOrderFrom").Null();
        else json.Key("dateOrderFrom").String(texts.dateOrderFrom);
        json.Key("map").BeginObject(JsonLayout::Inline).Key("displayName").String(texts.map).EndObject();
        if (texts.matchName) json.Key("matchName").String(*texts.matchName);
        else json.Key("matchName").Null();
        json.Key("type").String(texts.type);
        json.Key("lengthSeconds").Int(row.lengthSeconds);
        json.Key("bandName").String(texts.bandName);
        // Operation, Team and WriteCutFields write their own keys into the open object.
        Operation(json, row.operation);
        json.Key("recordedBy").String(texts.recordedBy);
        json.Key("result").BeginObject(JsonLayout::Inline);
        Team(json, "probableWinner", row.result.winner);
        json.Key("reason").String(ResultReasonKey(row.result.reason));
        json.Key("text").String(texts.result);
        json.EndObject();
        WriteCutFields(json, row.cut);
        json.Key("lagWarnings").Int(row.lagWarnings);
        json.EndObject();
        // `matchKey` and `copies` sit beside `match` in the row object, not inside it.
        json.Key("matchKey").String(row.matchKey);
        json.Key("copies").Int(row.copies);
        json.Key("players").BeginArray();
        for (const RowPlayer& player : row.players) {
            json.BeginObject(JsonLayout::Inline);
            json.Key("number").Int(player.number);
            json.Key("name").String(Utf8FromUtf16(player.name));
            json.Key("kind").String(player.human ? "human" : "AI");
            if (player.faction.empty()) json.Key("faction").Null();
            else json.Key("faction").String(Utf8FromWindows1252(player.faction));
            Team(json, player.side);
            json.Key("doctrine").String(Utf8FromWindows1252(player.doctrine));
            // The CPM is written as a number from the same formatted text that the text and CSV
            // outputs show, so all three agree.
            json.Key("cpm").Decimal(Cpm(player));
            if (player.leftAtSeconds) json.Key("leftAtSeconds").Int(*player.leftAtSeconds);
            else json.Key("leftAtSeconds").Null();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    // A final line break ends the document.
    out << '\n';
}

}  // namespace tarnwick::cli
