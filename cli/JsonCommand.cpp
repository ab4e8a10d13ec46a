// The JSON document of tarnwick-cli: match, players, chat, Command Log, map marks and scan figures.
#include "cli/JsonCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <utility>

#include "cli/JsonWriter.h"
#include "cli/PlainText.h"
#include "gamedata/BandNames.h"
#include "replay/CommandStream.h"
#include "reports/GameTime.h"
#include "reports/Statistics.h"

namespace tarnwick::cli {
namespace {

constexpr int kSchemaVersion = 1;

// Keys in the order of the Counter enumeration.
constexpr std::array<const char*, static_cast<std::size_t>(Counter::Count)> kCounterKeys = {
    "production", "buildings", "defenses", "unitUpgrades", "globalUpgrades", "abilitiesObtained",
    "abilitiesUsed", "unitCommands", "moves", "groupedMoves", "attackUnit", "attackBuilding", "attackGround",
    "attackMove", "retreat", "reinforce", "repairVehicle", "repairBuilding", "repairUnknown", "capture", "enter",
    "exitBuildingAll", "exitBuildingOne", "exitVehicleAll", "exitVehicleOne", "halt", "rallyPoint",
    "cancelProduction", "cancelConstruction", "directFire"};
// A counter added to the enumeration without a key here would leave a null key.
static_assert(kCounterKeys.back() != nullptr);

struct IdCounterKey {
    IdCounter counter;
    const char* key;
    IdCategory category;  // where the names of its identifiers live
};

constexpr std::array<IdCounterKey, static_cast<std::size_t>(IdCounter::Count)> kIdCounterKeys = {{
    {IdCounter::UnitsProduced, "unitsProduced", IdCategory::Unit},
    {IdCounter::BuildingsBuilt, "buildingsBuilt", IdCategory::Building},
    {IdCounter::DefensesBuilt, "defensesBuilt", IdCategory::Building},
    {IdCounter::AbilitiesObtained, "abilitiesObtained", IdCategory::CommandTree},
    {IdCounter::AbilitiesUsed, "abilitiesUsed", IdCategory::SpecialAbility},
    {IdCounter::UnitUpgrades, "unitUpgrades", IdCategory::Upgrade},
    {IdCounter::GlobalUpgrades, "globalUpgrades", IdCategory::Upgrade},
    {IdCounter::UnitCommands, "unitCommands", IdCategory::UnitCommand},
}};
static_assert(kIdCounterKeys.back().key != nullptr);

// Classes whose line names an identifier read from the command (+10): production, building,
// defenses, upgrades, doctrine, abilities and unit commands.
bool ClassNamesIdentifier(int commandClass) {
    switch (commandClass) {
        case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 11: case 13: return true;
        default: return false;
    }
}

const char* OperationName(OperationKind kind) {
    switch (kind) {
        case kStonewall: return "Stonewall";
        case kPanzerkrieg: return "Panzerkrieg";
        case kAssault: return "Assault";
        default: return "None";
    }
}

std::string HexColour(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// 8-bit texts of the core are Windows-1252.
void Text(JsonWriter& json, std::string_view key, std::string_view windows1252) {
    json.Key(key).String(Utf8FromWindows1252(windows1252));
}

void TextOrNull(JsonWriter& json, std::string_view key, std::string_view windows1252) {
    if (windows1252.empty())
        json.Key(key).Null();
    else
        Text(json, key, windows1252);
}

void Marker(JsonWriter& json, char marker) {
    if (marker == 0)
        json.Key("marker").Null();
    else
        json.Key("marker").String(std::string_view(&marker, 1));
}

void WriteMap(JsonWriter& json, const MapIdentification& map) {
    json.Key("map").BeginObject();
    Text(json, "internalName", map.internalName);
    Text(json, "displayName", map.currentMap.displayName);
    json.Key("bitmapId").Int(map.currentMap.bitmapId);
    json.Key("known").Bool(map.mapKnown);
    json.Key("width").Int(map.extent.width);
    json.Key("height").Int(map.extent.height);
    json.Key("xMargin").Int(map.currentMap.xMargin);
    json.Key("yMargin").Int(map.currentMap.yMargin);
    json.EndObject();
}

// The values the settings box shows, each null where the operation has none.
void WriteSettings(JsonWriter& json, const AnalysisResult& result) {
    const GameSettings& settings = result.settings;
    const bool plain = settings.operationKind == kNoOperation;
    json.Key("settings").BeginObject();
    if (plain)
        json.Key("winCondition").String(settings.annihilate ? "Annihilate" : "Victory Point");
    else if (settings.operationKind == kPanzerkrieg)
        json.Key("winCondition").String("Victory Point");
    else
        json.Key("winCondition").Null();
    const std::string_view pointsText = settings.victoryPoints;
    int points = 0;
    const auto [end, ec] = std::from_chars(pointsText.data(), pointsText.data() + pointsText.size(), points);
    if (!pointsText.empty() && ec == std::errc{} && end == pointsText.data() + pointsText.size())
        json.Key("victoryPoints").Int(points);
    else
        json.Key("victoryPoints").Null();
    if (plain)
        json.Key("startingLocation").String(settings.randomStart ? "Random" : "Fixed");
    else
        json.Key("startingLocation").Null();
    json.Key("startingLocationReversed").Bool(!result.match.reversalSuffix.empty());
    if (plain)
        TextOrNull(json, "startingResources", settings.startingResources);
    else
        json.Key("startingResources").Null();
    json.Key("text").String(PlainText(result.settingsText));
    json.EndObject();
}

void WriteMatch(JsonWriter& json, const AnalysedReplay& analysed) {
    const AnalysisResult& result = analysed.result;
    const MatchInfo& match = result.match;
    json.Key("match").BeginObject();
    json.Key("internalName").String(Utf8FromUtf16(match.internalName));
    if (match.hasMatchName)
        Text(json, "matchName", match.matchName);
    else
        json.Key("matchName").Null();
    Text(json, "versionText", match.versionText);
    json.Key("band").Int(match.versionBand);
    Text(json, "bandName", BandName(analysed.gameData.bandNames, match.versionBand));
    json.Key("identifierBand").Int(result.tablesBand);
    Text(json, "identifierBandName", BandName(analysed.gameData.bandNames, result.tablesBand));
    Text(json, "type", match.matchType);
    json.Key("lengthSeconds").Int(match.lengthSeconds);
    json.Key("lastCommandSeconds").Int(result.matchLastCommandSeconds);
    Text(json, "date", match.date);
    WriteMap(json, result.map);
    Text(json, "recordedBy", match.recordedBy);
    json.Key("operation").BeginObject(JsonLayout::Inline);
    json.Key("code").Int(match.operationKind).Key("name").String(OperationName(match.operationKind));
    json.EndObject();
    WriteSettings(json, result);
    json.Key("alliedCount").Int(match.alliedCount);
    json.Key("axisCount").Int(match.axisCount);
    json.Key("emptySlotCount").Int(match.emptySlotCount);
    json.EndObject();
}

// The minutes of the game, widened to the last minute holding commands when a command's time
// lies past the stored length.
std::size_t MinutesShown(const PlayerRecord& player, int lengthSeconds) {
    std::size_t minutes = lengthSeconds > 0 ? static_cast<std::size_t>(lengthSeconds + 59) / 60 : 0;
    for (std::size_t m = minutes; m < kMinutesCounted; ++m)
        if (player.commandsPerMinute[m] != 0) minutes = m + 1;
    return std::min(minutes, kMinutesCounted);
}

void WriteIdentifierCounts(JsonWriter& json, const PlayerRecord& player, const IdTables& tables) {
    json.Key("identifierCounts").BeginObject();
    for (const IdCounterKey& entry : kIdCounterKeys) {
        json.Key(entry.key).BeginArray();
        for (std::uint32_t id = 0; id < kCountedIdentifiers; ++id) {
            const int count = player.IdCount(entry.counter, id);
            if (count == 0) continue;
            json.BeginObject(JsonLayout::Inline).Key("identifier").Int(id);
            Text(json, "name", LookupIdName(tables, entry.category, id));
            json.Key("count").Int(count).EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

void WritePlayer(JsonWriter& json, const PlayerRecord& player, const AnalysisResult& result) {
    json.BeginObject();
    json.Key("number").Int(player.playerNumber);
    json.Key("slot").Int(player.slot);
    json.Key("playerByte").Int(player.playerByte);
    json.Key("name").String(Utf8FromUtf16(player.wideName));
    Text(json, "displayName", player.displayName);
    Text(json, "kind", player.kindText);
    json.Key("kindCode").Int(player.kindCode);
    TextOrNull(json, "faction", player.faction);
    json.Key("factionCode").Int(player.factionCode);
    if (player.teamMarker == '*')
        json.Key("team").String("allies");
    else if (player.teamMarker == '#')
        json.Key("team").String("axis");
    else
        json.Key("team").Null();
    json.Key("colour").String(HexColour(PlayerColour(result.colours, player)));
    json.Key("colourSlot").Int(player.colourSlot);
    json.Key("factionUpgrade").Bool(player.upgradeMarker);
    Text(json, "doctrine", player.doctrine);
    json.Key("totalCommands").Int(player.totalCommands);
    json.Key("commandsFound").Int(player.commandsFound);
    json.Key("lastCommandSeconds").Int(player.lastCommandSeconds);
    json.Key("aiTakeoverPosition").Int(player.aiTakeoverPosition);
    json.Key("learnedFromChat").Bool(player.learnedFromChat);
    Text(json, "cpm", player.cpmText);
    json.Key("commandsPerMinute").BeginArray(JsonLayout::Inline);
    const std::size_t minutes = MinutesShown(player, result.match.lengthSeconds);
    for (std::size_t m = 0; m < minutes; ++m) json.Int(player.commandsPerMinute[m]);
    json.EndArray();
    json.Key("counters").BeginObject();
    for (std::size_t i = 0; i < kCounterKeys.size(); ++i) json.Key(kCounterKeys[i]).Int(player.counters[i]);
    json.EndObject();
    json.Key("finishedMoveGroupsBySize").BeginArray(JsonLayout::Inline);
    for (const int groups : player.finishedGroupsBySize) json.Int(groups);
    json.EndArray();
    WriteIdentifierCounts(json, player, result.tables);
    json.EndObject();
}

void WriteChat(JsonWriter& json, const std::vector<ChatRecord>& chat) {
    json.Key("chat").BeginArray();
    for (const ChatRecord& record : chat) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", record.timeText);
        json.Key("seconds").Int(GameTimeSeconds(record.timeText));
        json.Key("position").Int(record.position);
        Text(json, "channel", record.channel);
        Marker(json, record.marker);
        Text(json, "sender", record.sender);
        json.Key("message").String(Utf8FromUtf16(record.message));
        json.EndObject();
    }
    json.EndArray();
}

void WriteCommandLog(JsonWriter& json, const AnalysedReplay& analysed) {
    json.Key("commandLog").BeginArray();
    for (const LogEntry& entry : analysed.result.logEntries) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", entry.timeText);
        json.Key("seconds").Int(GameTimeSeconds(entry.timeText));
        json.Key("position").Int(entry.position);
        json.Key("playerNumber").Int(entry.playerNumber);
        Text(json, "player", entry.playerName);
        json.Key("class").Int(entry.commandClass);
        Text(json, "text", entry.text);
        // The log keeps no identifier; the command framing reads it again from the same place.
        if (ClassNamesIdentifier(entry.commandClass))
            json.Key("identifier").Int(ReadCommand(analysed.replay, entry.position).identifier);
        json.EndObject();
    }
    json.EndArray();
}

void WriteMapMarks(JsonWriter& json, const std::vector<MapMark>& marks) {
    json.Key("mapMarks").BeginArray();
    for (const MapMark& mark : marks) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", FormatGameTime(mark.time));
        json.Key("seconds").Int(mark.time);
        json.Key("playerIndex").Int(mark.playerIndex);
        json.Key("kind").Int(mark.markKind);
        json.Key("identifier").Int(mark.identifier);
        json.Key("x").Int(mark.x).Key("y").Int(mark.y).Key("x2").Int(mark.x2).Key("y2").Int(mark.y2);
        json.EndObject();
    }
    json.EndArray();
}

void WriteStatisticsItem(JsonWriter& json, const StatisticsItem& item) {
    json.BeginObject();
    Text(json, "text", item.text);
    json.Key("children").BeginArray();
    for (const StatisticsItem& child : item.children) WriteStatisticsItem(json, child);
    json.EndArray();
    json.EndObject();
}

void WriteStatistics(JsonWriter& json, const Statistics& statistics) {
    json.Key("statistics").BeginObject();
    Text(json, "summary", statistics.summary);
    json.Key("allied");
    WriteStatisticsItem(json, statistics.allied);
    json.Key("axis");
    WriteStatisticsItem(json, statistics.axis);
    json.EndObject();
}

// The graph's count scale and, per player in list order, the commands of each minute it draws.
void WriteCpmGraph(JsonWriter& json, const AnalysisResult& result) {
    json.Key("cpmGraph").BeginObject();
    json.Key("scale").Int(result.cpmGraphScale);
    const auto minutes = static_cast<std::size_t>(std::clamp(result.match.lengthMinutes + 1, 0, 256));
    json.Key("series").BeginArray();
    for (const PlayerRecord& player : result.players) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("playerNumber").Int(player.playerNumber);
        json.Key("colour").String(HexColour(PlayerColour(result.colours, player)));
        json.Key("commandsPerMinute").BeginArray(JsonLayout::Inline);
        for (std::size_t m = 0; m < minutes; ++m) json.Int(player.commandsPerMinute[m]);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace

int GameTimeSeconds(std::string_view timeText) {
    std::array<int, 3> parts{};
    std::size_t part = 0;
    std::size_t digits = 0;
    for (const char c : timeText) {
        if (c == ':' && digits > 0 && part + 1 < parts.size()) {
            ++part;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 6) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits;
        } else {
            return 0;
        }
    }
    if (part != 2 || digits == 0) return 0;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

void WriteAnalysisJson(const AnalysedReplay& analysed, std::ostream& out) {
    const AnalysisResult& result = analysed.result;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("schemaVersion").Int(kSchemaVersion);
    WriteMatch(json, analysed);
    json.Key("players").BeginArray();
    for (const PlayerRecord& player : result.players) WritePlayer(json, player, result);
    json.EndArray();
    WriteChat(json, result.chat);
    json.Key("lagMessages").Int(result.lagCount);
    WriteCommandLog(json, analysed);
    WriteMapMarks(json, result.marks);
    WriteStatistics(json, result.statistics);
    WriteCpmGraph(json, result);
    json.Key("scan").BeginObject(JsonLayout::Inline);
    json.Key("commands").Int(result.commandCount).Key("elapsedMs").Int(result.scanElapsedMs);
    json.EndObject();
    json.EndObject();
    out << '\n';
}

int RunJsonCommand(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& out,
                   std::ostream& err) {
    AnalysedReplay analysed;
    if (const int code = LoadAndAnalyse(replayPath, options, err, analysed); code != kExitOk) return code;
    WriteAnalysisJson(analysed, out);
    return kExitOk;
}

}  // namespace tarnwick::cli
