// Writing summary rows: text for people, CSV for spreadsheets, JSON for scripts.
#include "cli/SummaryOutput.h"

#include <ostream>

#include "cli/JsonFields.h"
#include "cli/JsonWriter.h"
#include "replay/TextEncoding.h"
#include "reports/GameTime.h"
#include "reports/SettingsText.h"
#include "cli/TerminalText.h"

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

std::string PlayerText(const SummaryPlayer& player) {
    std::string text = player.name + " (" + (player.faction.empty() ? "?" : player.faction);
    if (player.side != Side::None) text += std::string(", ") + TeamName(player.side);
    return text + ", " + player.doctrine + ", CPM " + player.cpm + ")";
}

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
                            " | " + Utf8FromWindows1252(FormatGameTime(row.lengthSeconds)) + " | " + row.bandName +
                            " | " + Utf8FromWindows1252(OperationName(row.operation)) + " | recorded by " +
                            row.recordedBy)
            << '\n';
        for (const SummaryPlayer& player : row.players)
            out << "  " << player.number << ' ' << TerminalText(PlayerText(player)) << '\n';
        out << "  Result: " << TerminalText(row.result) << '\n';
    }
}

void WriteSummaryCsv(const std::vector<SummaryRow>& rows, std::ostream& out) {
    out << "file,error,date,map,matchName,type,length,lengthSeconds,bandName,operation,recordedBy";
    for (std::size_t p = 1; p <= kSummaryCsvPlayers; ++p) {
        const std::string prefix = "player" + std::to_string(p);
        for (const char* field : {"Name", "Faction", "Team", "Doctrine", "Cpm"}) out << ',' << prefix << field;
    }
    out << ",probableWinner,resultReason,result\r\n";
    for (const SummaryRow& row : rows) {
        out << CsvField(row.file.string()) << ',' << CsvField(row.error);
        if (row.error.empty()) {
            for (const std::string& field : {row.date, row.map, row.matchName.value_or(""), row.type})
                out << ',' << CsvField(field);
            out << ',' << Utf8FromWindows1252(FormatGameTime(row.lengthSeconds)) << ',' << row.lengthSeconds << ','
                << CsvField(row.bandName) << ',' << Utf8FromWindows1252(OperationName(row.operation)) << ',' << CsvField(row.recordedBy);
        } else {
            out << std::string(9, ',');
        }
        for (std::size_t p = 0; p < kSummaryCsvPlayers; ++p) {
            if (p < row.players.size()) {
                const SummaryPlayer& player = row.players[p];
                out << ',' << CsvField(player.name) << ',' << CsvField(player.faction) << ','
                    << TeamName(player.side) << ',' << CsvField(player.doctrine) << ',' << player.cpm;
            } else {
                out << ",,,,,";
            }
        }
        if (row.error.empty())
            out << ',' << TeamName(row.probableWinner) << ',' << row.resultReason << ',' << CsvField(row.result);
        else
            out << ",,,";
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
        json.EndObject();
        json.Key("players").BeginArray();
        for (const SummaryPlayer& player : row.players) {
            json.BeginObject(JsonLayout::Inline);
            json.Key("number").Int(player.number);
            json.Key("name").String(player.name);
            if (player.faction.empty()) json.Key("faction").Null();
            else json.Key("faction").String(player.faction);
            Team(json, player.side);
            json.Key("doctrine").String(player.doctrine);
            json.Key("cpm").String(player.cpm);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    out << '\n';
}

}  // namespace tarnwick::cli
