// Per-player totals: games, probable results, factions, maps and average CPM.
#include "cli/PlayerTotals.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "cli/JsonWriter.h"
#include "cli/SummaryOutput.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {
namespace {

// Rounds as printf does to one decimal: 37.0/3 gives "12.3".
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "US 3, WM 1"
std::string CountsText(const std::map<std::string, int>& counts) {
    // The map is sorted by name, so counts read alphabetically. An empty map gives "".
    std::string text;
    for (const auto& [name, count] : counts) text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text;
}

// Writes one inline object with a member per name, in the map's order.
void CountsJson(JsonWriter& json, const char* key, const std::map<std::string, int>& counts) {
    json.Key(key).BeginObject(JsonLayout::Inline);
    for (const auto& [name, count] : counts) json.Key(name).Int(count);
    json.EndObject();
}

}  // namespace

// Players are keyed by their name exactly as written, so two spellings of one person make two
// totals.
std::vector<PlayerTotal> TotalPlayers(const std::vector<SummaryRow>& rows) {
    std::map<std::string, PlayerTotal> byName;
    std::map<std::string, double> cpmSums;
    for (const SummaryRow& row : rows) {
        // Rows that failed to read add nothing.
        if (!row.error.empty()) continue;
        for (const SummaryPlayer& player : row.players) {
            if (!player.human) continue;
            PlayerTotal& total = byName[player.name];
            total.name = player.name;
            ++total.games;
            // A result needs both a known probable winner and a known side for the player;
            // otherwise it counts as unknown.
            if (row.probableWinner == Side::None || player.side == Side::None) ++total.unknownResults;
            else if (row.probableWinner == player.side) ++total.probableWins;
            else ++total.probableLosses;
            // A player with no faction is counted under "?".
            ++total.factions[player.faction.empty() ? "?" : player.faction];
            ++total.maps[row.map];
            // strtod reads what it can of the CPM text. Text it cannot read adds 0, but the game
            // still counts toward the average.
            cpmSums[player.name] += std::strtod(player.cpm.c_str(), nullptr);
        }
    }
    std::vector<PlayerTotal> totals;
    for (auto& [name, total] : byName) {
        // games is at least 1 for every entry, since an entry is made only while counting a game.
        // CPMs of 40 and 45 give 85 / 2 = 42.5, written "42.5".
        total.averageCpm = OneDecimal(cpmSums[name] / total.games);
        // byName is sorted by name, so the result is too.
        totals.push_back(std::move(total));
    }
    return totals;
}

void WritePlayerTotalsText(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    for (const PlayerTotal& total : totals) {
        out << TerminalText(total.name) << '\n'
            << "  " << total.games << (total.games == 1 ? " game" : " games") << ": " << total.probableWins
            << " probably won, " << total.probableLosses << " probably lost, " << total.unknownResults
            << " unknown; average CPM " << total.averageCpm << '\n'
            << "  factions: " << TerminalText(CountsText(total.factions)) << '\n'
            << "  maps: " << TerminalText(CountsText(total.maps)) << '\n';
    }
}

void WritePlayerTotalsCsv(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    // Rows end in CRLF. averageCpm sits between factions and maps in this column order.
    out << "name,games,probableWins,probableLosses,unknownResults,factions,averageCpm,maps\r\n";
    for (const PlayerTotal& total : totals) {
        out << CsvField(total.name) << ',' << total.games << ',' << total.probableWins << ',' << total.probableLosses
            << ',' << total.unknownResults << ',' << CsvField(CountsText(total.factions)) << ',' << total.averageCpm
            << ',' << CsvField(CountsText(total.maps)) << "\r\n";
    }
}

void WritePlayerTotalsJson(const std::vector<PlayerTotal>& totals, std::ostream& out) {
    JsonWriter json(out);
    json.BeginArray();
    for (const PlayerTotal& total : totals) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("name").String(total.name);
        json.Key("games").Int(total.games);
        json.Key("probableWins").Int(total.probableWins);
        json.Key("probableLosses").Int(total.probableLosses);
        json.Key("unknownResults").Int(total.unknownResults);
        CountsJson(json, "factions", total.factions);
        // averageCpm is already rounded text, passed as it is to Decimal.
        json.Key("averageCpm").Decimal(total.averageCpm);
        CountsJson(json, "maps", total.maps);
        json.EndObject();
    }
    json.EndArray();
    // A newline follows the closing bracket of the array.
    out << '\n';
}

}  // namespace tarnwick::cli
