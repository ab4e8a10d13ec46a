// Per-player totals written for people, spreadsheets and scripts.
#include "cli/PlayerTotalsOutput.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "cli/JsonWriter.h"
#include "cli/SummaryOutput.h"
#include "cli/TerminalText.h"
#include "replay/TextEncoding.h"

namespace tarnwick::cli {
namespace {

using collection::PlayerTotal;

// Rounds as printf does to one decimal: 42.5 stays "42.5", and 37.0/3 gives "12.3".
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "US 3, WM 1"
std::string CountsText(const std::map<NarrowText, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : ", ") + Utf8FromWindows1252(name) + " " + std::to_string(count);
    return text;
}

// "Able2, [CoH] Able"
std::string AliasesText(const std::vector<WideText>& aliases) {
    // Lists aliases in their stored order, each converted from UTF-16. No aliases gives "".
    std::string text;
    for (const WideText& alias : aliases) text += (text.empty() ? "" : ", ") + Utf8FromUtf16(alias);
    return text;
}

void CountsJson(JsonWriter& json, const char* key, const std::map<NarrowText, int>& counts) {
    json.Key(key).BeginObject(JsonLayout::Inline);
    // Each key is converted from Windows-1252 before it becomes a JSON member name.
    for (const auto& [name, count] : counts) json.Key(Utf8FromWindows1252(name)).Int(count);
    json.EndObject();
}

}  // namespace

void WritePlayerTotalsText(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    for (const PlayerTotal& total : totals) {
        out << TerminalText(Utf8FromUtf16(total.name));
        // Aliases appear only when there are any, as in "Able (also Able2, [CoH] Able)".
        if (!total.aliases.empty()) out << " (also " << TerminalText(AliasesText(total.aliases)) << ')';
        // The average is stored as a number and rounded only here, when it is written.
        out << '\n'
            << "  " << total.games << (total.games == 1 ? " game" : " games") << ": " << total.probableWins
            << " probably won, " << total.probableLosses << " probably lost, " << total.unknownResults
            << " unknown; average CPM " << OneDecimal(total.averageCpm) << '\n'
            << "  factions: " << TerminalText(CountsText(total.factions)) << '\n'
            << "  doctrines: " << TerminalText(CountsText(total.doctrines)) << '\n'
            << "  maps: " << TerminalText(CountsText(total.maps)) << '\n';
    }
}

void WritePlayerTotalsCsv(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    // Doctrines and aliases follow maps at the end of each row. All aliases share one field,
    // joined with commas.
    out << "name,games,probableWins,probableLosses,unknownResults,factions,averageCpm,maps,doctrines,aliases\r\n";
    for (const PlayerTotal& total : totals) {
        out << CsvField(Utf8FromUtf16(total.name)) << ',' << total.games << ',' << total.probableWins << ','
            << total.probableLosses << ',' << total.unknownResults << ',' << CsvField(CountsText(total.factions)) << ','
            << OneDecimal(total.averageCpm) << ',' << CsvField(CountsText(total.maps)) << ','
            << CsvField(CountsText(total.doctrines)) << ',' << CsvField(AliasesText(total.aliases)) << "\r\n";
    }
}

void WritePlayerTotalsJson(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    JsonWriter json(out);
    json.BeginArray();
    for (const PlayerTotal& total : totals) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("name").String(Utf8FromUtf16(total.name));
        json.Key("games").Int(total.games);
        json.Key("probableWins").Int(total.probableWins);
        json.Key("probableLosses").Int(total.probableLosses);
        json.Key("unknownResults").Int(total.unknownResults);
        CountsJson(json, "factions", total.factions);
        // The same rounded text as in the text and CSV output, so all three show one decimal.
        json.Key("averageCpm").Decimal(OneDecimal(total.averageCpm));
        CountsJson(json, "maps", total.maps);
        CountsJson(json, "doctrines", total.doctrines);
        // Aliases are a JSON array of strings here, not one joined field as in the CSV.
        json.Key("aliases").BeginArray(JsonLayout::Inline);
        for (const WideText& alias : total.aliases) json.String(Utf8FromUtf16(alias));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    out << '\n';
}

}  // namespace tarnwick::cli
