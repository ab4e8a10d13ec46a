// Writing summary rows: text for people, CSV for spreadsheets, JSON for scripts.
#include "cli/SummaryOutput.h"

#include <ostream>

#include "cli/JsonFields.h"
#include "cli/JsonWriter.h"
#include "cli/TerminalText.h"
#include "replay/TextEncoding.h"
#include "reports/GameTime.h"
#include "reports/SettingsText.h"

namespace tarnwick::cli {
namespace {

const char* TeamName(Side side) {
    switch (side) {
        case Side::Allies: return "allies";
        case Side::Axis: return "axis";
        case Side::None: break;
    }
    return "";
}

std::string GameTime(int seconds) { return Utf8FromWindows1252(FormatGameTime(seconds)); }

std::string PlayerText(const SummaryPlayer& player) {
    std::string text = player.name + " (" + (player.faction.empty() ? "?" : player.faction);
    if (player.side != Side::None) text += std::string(", ") + TeamName(player.side);
    text += ", " + player.doctrine + ", CPM " + player.cpm;
    if (!player.human) text += ", AI";
    if (player.leftAtSeconds) text += ", left at " + Utf8FromWindows1252(FormatShortGameTime(*player.leftAtSeconds));
    return text + ")";
}

const char* TrueFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string CsvField(std::string_view text) {
    // A spreadsheet reads the file as UTF-8 even when a file name is not.
    const std::string utf8 = WellFormedUtf8(text);
    const bool quote = utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote) return utf8;
    std::string field = "\"";
    for (const char c : utf8) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

void WriteSummaryText(const std::vector<SummaryRow>& rows, std::ostream& out) {
    // One terminal line each: a line break in a file name or a map name must not split a row.
    for (const SummaryRow& row : rows) {
        out << TerminalText(row.file.string()) << '\n';
        if (!row.error.empty()) {
            out << "  " << TerminalText(row.error) << "\n";
            continue;
        }
        out << "  "
            << TerminalText(row.date + " | " + row.map + " | " + row.matchName.value_or("-") + " | " + row.type +
                            " | " + GameTime(row.lengthSeconds) + " | " + row.bandName + " | " +
                            Utf8FromWindows1252(OperationName(row.operation)) + " | recorded by " + row.recordedBy)
            << '\n';
        for (const SummaryPlayer& player : row.players)
            out << "  " << player.number << ' ' << TerminalText(PlayerText(player)) << '\n';
        out << "  Result: " << TerminalText(row.result) << '\n';
        if (row.cut.IsCut()) out << "  Warning: " << row.cutText << '\n';
        if (row.copies > 1)
            out << "  Same match as " << row.copies - 1 << (row.copies == 2 ? " other file" : " other files") << " (key "
                << row.matchKey << ")\n";
    }
}

void WriteSummaryCsv(const std::vector<SummaryRow>& rows, std::ostream& out) {
    out << "file,error,date,dateIso,dateAmbiguous,map,matchName,type,length,lengthSeconds,bandName,operation,"
           "recordedBy";
    for (std::size_t p = 1; p <= kSummaryCsvPlayers; ++p) {
        const std::string prefix = "player" + std::to_string(p);
        for (const char* field : {"Name", "Kind", "Faction", "Team", "Doctrine", "Cpm", "LeftAt"})
            out << ',' << prefix << field;
    }
    out << ",probableWinner,resultReason,result,cut,cutReason,recordedSeconds,lagWarnings,matchKey,copies\r\n";
    for (const SummaryRow& row : rows) {
        const bool read = row.error.empty();
        out << CsvField(row.file.string()) << ',' << CsvField(row.error);
        if (read) {
            out << ',' << CsvField(row.date) << ',' << row.dateIso << ',' << TrueFalse(row.dateAmbiguous);
            for (const std::string& field : {row.map, row.matchName.value_or(""), row.type}) out << ',' << CsvField(field);
            out << ',' << GameTime(row.lengthSeconds) << ',' << row.lengthSeconds << ',' << CsvField(row.bandName) << ','
                << Utf8FromWindows1252(OperationName(row.operation)) << ',' << CsvField(row.recordedBy);
        } else {
            out << std::string(11, ',');
        }
        for (std::size_t p = 0; p < kSummaryCsvPlayers; ++p) {
            if (p < row.players.size()) {
                const SummaryPlayer& player = row.players[p];
                out << ',' << CsvField(player.name) << ',' << (player.human ? "human" : "AI") << ','
                    << CsvField(player.faction) << ',' << TeamName(player.side) << ',' << CsvField(player.doctrine) << ','
                    << player.cpm << ',' << (player.leftAtSeconds ? GameTime(*player.leftAtSeconds) : "");
            } else {
                out << ",,,,,,,";
            }
        }
        if (read) {
            out << ',' << TeamName(row.probableWinner) << ',' << row.resultReason << ',' << CsvField(row.result) << ','
                << TrueFalse(row.cut.IsCut()) << ',' << CutReasonKey(row.cut.reason) << ',' << row.cut.lastSeconds << ','
                << row.lagWarnings << ',' << row.matchKey << ',' << row.copies;
        } else {
            out << std::string(9, ',');
        }
        out << "\r\n";
    }
}

void WriteSummaryJson(const std::vector<SummaryRow>& rows, std::ostream& out) {
    JsonWriter json(out);
    json.BeginArray();
    for (const SummaryRow& row : rows) {
        json.BeginObject();
        json.Key("file").String(row.file.string());
        if (row.error.empty()) json.Key("error").Null();
        else json.Key("error").String(row.error);
        if (!row.error.empty()) {
            json.Key("match").Null();
            json.Key("players").BeginArray(JsonLayout::Inline).EndArray();
            json.EndObject();
            continue;
        }
        json.Key("match").BeginObject();
        json.Key("date").String(row.date);
        if (row.dateIso.empty()) json.Key("dateIso").Null();
        else json.Key("dateIso").String(row.dateIso);
        json.Key("dateAmbiguous").Bool(row.dateAmbiguous);
        json.Key("map").BeginObject(JsonLayout::Inline).Key("displayName").String(row.map).EndObject();
        if (row.matchName) json.Key("matchName").String(*row.matchName);
        else json.Key("matchName").Null();
        json.Key("type").String(row.type);
        json.Key("lengthSeconds").Int(row.lengthSeconds);
        json.Key("bandName").String(row.bandName);
        Operation(json, row.operation);
        json.Key("recordedBy").String(row.recordedBy);
        json.Key("result").BeginObject(JsonLayout::Inline);
        Team(json, "probableWinner", row.probableWinner);
        json.Key("reason").String(row.resultReason);
        json.Key("text").String(row.result);
        json.EndObject();
        WriteCutFields(json, row.cut);
        json.Key("lagWarnings").Int(row.lagWarnings);
        json.EndObject();
        json.Key("matchKey").String(row.matchKey);
        json.Key("copies").Int(row.copies);
        json.Key("players").BeginArray();
        for (const SummaryPlayer& player : row.players) {
            json.BeginObject(JsonLayout::Inline);
            json.Key("number").Int(player.number);
            json.Key("name").String(player.name);
            json.Key("kind").String(player.human ? "human" : "AI");
            if (player.faction.empty()) json.Key("faction").Null();
            else json.Key("faction").String(player.faction);
            Team(json, player.side);
            json.Key("doctrine").String(player.doctrine);
            json.Key("cpm").Decimal(player.cpm);
            if (player.leftAtSeconds) json.Key("leftAtSeconds").Int(*player.leftAtSeconds);
            else json.Key("leftAtSeconds").Null();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    out << '\n';
}

}  // namespace tarnwick::cli
