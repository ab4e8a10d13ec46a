// The JSON document of tarnwick-cli: match, players, chat, Command Log, map marks and scan figures.
#include "cli/JsonCommand.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "cli/JsonFields.h"
#include "cli/JsonWriter.h"
#include "cli/PlainText.h"
#include "gamedata/BandNames.h"
#include "reports/BuildOrder.h"
#include "reports/ChatLog.h"
#include "reports/CommandClasses.h"
#include "reports/GameTime.h"
#include "reports/ProbableResult.h"
#include "reports/SettingsText.h"
#include "reports/Statistics.h"
#include "replay/VisibleText.h"

namespace tarnwick::cli {
namespace {

// The version is written as the document's first key, so a reader can check the layout before
// reading further.
constexpr int kSchemaVersion = 2;  // 2: `cpm` a number instead of a string

// A zero byte from ChatMarker means the record has no marker, and it is written as null. Any other
// byte becomes a one-character string.
void Marker(JsonWriter& json, char marker) {
    if (marker == 0)
        json.Key("marker").Null();
    else
        json.Key("marker").String(std::string_view(&marker, 1));
}

// The names go through Text and the numbers are written as they are. Width and height come from
// the map extent and the margins from the current map entry. "known" tells whether the map was
// identified.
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
void WriteSettings(JsonWriter& json, const AnalysisResult& result, const AnalysisViews& views) {
    const SettingsWords& words = views.settingsWords;
    json.Key("settings").BeginObject();
    TextOrNull(json, "winCondition", words.winCondition);
    if (result.settings.victoryPoints > 0)
        json.Key("victoryPoints").Int(result.settings.victoryPoints);
    else
        json.Key("victoryPoints").Null();
    TextOrNull(json, "startingLocation", words.startingLocation);
    json.Key("startingLocationReversed").Bool(!result.match.reversalSuffix.empty());
    TextOrNull(json, "startingResources", words.startingResources);
    json.Key("text").String(PlainText(views.settingsText));
    json.EndObject();
}

// A guess from who left, with its reason; `probableWinner` is null when it cannot be told.
void WriteProbableResult(JsonWriter& json, const AnalysisResult& result) {
    // Each leaving's playerIndex indexes result.players directly, so it must be a valid index
    // there. Its time is written both as formatted text and as raw seconds.
    const ProbableResult& probable = result.probableResult;
    json.Key("result").BeginObject();
    Team(json, "probableWinner", probable.winner);
    json.Key("reason").String(ResultReasonKey(probable.reason));
    Text(json, "text", DescribeProbableResult(probable, result.players));
    json.Key("leavings").BeginArray();
    for (const PlayerLeaving& leaving : probable.leavings) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("playerNumber").Int(result.players[static_cast<std::size_t>(leaving.playerIndex)].playerNumber);
        Text(json, "time", FormatGameTime(leaving.seconds));
        json.Key("seconds").Int(leaving.seconds);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// matchName is null when the replay has none, which keeps that case apart from an empty name. Two
// bands are written: the match's version band and tablesBand, the band whose identifier tables
// were used. Each is named through the game data's band names, and they can differ.
void WriteMatch(JsonWriter& json, const AnalysedReplay& analysed, const AnalysisViews& views) {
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
    Text(json, "bandName", BandName(analysed.gameData->bandNames, match.versionBand));
    json.Key("identifierBand").Int(result.tablesBand);
    Text(json, "identifierBandName", BandName(analysed.gameData->bandNames, result.tablesBand));
    Text(json, "type", match.matchType);
    json.Key("lengthSeconds").Int(match.lengthSeconds);
    json.Key("lastCommandSeconds").Int(result.matchLastCommandSeconds);
    WriteCutFields(json, result.cut);
    Text(json, "date", match.date);
    WriteDateFields(json, match.date);
    WriteMap(json, result.map);
    Text(json, "recordedBy", match.recordedBy);
    Operation(json, match.operationKind);
    WriteSettings(json, result, views);
    json.Key("alliedCount").Int(match.alliedCount);
    json.Key("axisCount").Int(match.axisCount);
    json.Key("emptySlotCount").Int(match.emptySlotCount);
    WriteProbableResult(json, result);
    json.EndObject();
}

// The minutes of the game, widened to the last minute holding commands when a command's time
// lies past the stored length.
std::size_t MinutesShown(const PlayerRecord& player, int lengthSeconds) {
    // The stored length is rounded up to whole minutes: 61 seconds gives (61+59)/60 = 2. The loop
    // then extends the count to the last non-zero minute after it, so a 120-second game with
    // commands in minute index 4 shows 5 minutes. The std::min keeps the count within
    // kMinutesCounted when the length runs past the counted minutes.
    std::size_t minutes = lengthSeconds > 0 ? static_cast<std::size_t>(lengthSeconds + 59) / 60 : 0;
    for (std::size_t m = minutes; m < kMinutesCounted; ++m)
        if (player.tally.commandsPerMinute[m] != 0) minutes = m + 1;
    return std::min(minutes, kMinutesCounted);
}

void WriteIdentifierCounts(JsonWriter& json, const PlayerRecord& player, const IdTables& tables) {
    json.Key("identifierCounts").BeginObject();
    // Each index is cast to IdCounter, so kIdCounterKeys must list its keys in the enum's order.
    // Each counter gets an array, and zero counts are left out of it.
    for (std::size_t index = 0; index < kIdCounterKeys.size(); ++index) {
        const auto counter = static_cast<IdCounter>(index);
        json.Key(kIdCounterKeys[index]).BeginArray();
        for (const IdentifierCount& counted : player.tally.IdCounts(counter)) {
            if (counted.count == 0) continue;
            json.BeginObject(JsonLayout::Inline).Key("identifier").Int(counted.identifier);
            Text(json, "name", LookupIdName(tables, CountedCategory(counter), counted.identifier));
            json.Key("count").Int(counted.count).EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

// The game time the AI took the seat over, null while the player stayed.
void LeftSeconds(JsonWriter& json, const PlayerRecord& player, const AnalysisResult& result) {
    // The player's index is recovered from its address, so the player must be an element of
    // result.players itself, not a copy. leftSeconds is written only when there was an AI takeover
    // and takeoverSeconds has an entry for that index.
    const auto index = static_cast<std::size_t>(&player - result.players.data());
    if (player.tally.aiTakeoverPosition != 0 && index < result.takeoverSeconds.size())
        json.Key("leftSeconds").Int(result.takeoverSeconds[index]);
    else
        json.Key("leftSeconds").Null();
}

void WritePlayer(JsonWriter& json, const PlayerRecord& player, const AnalysisResult& result) {
    json.BeginObject();
    json.Key("number").Int(player.playerNumber);
    json.Key("slot").Int(player.slot);
    json.Key("playerByte").Int(player.playerByte);
    Text(json, "name", player.name);
    // The raw name is kept for exact matching, and displayName is the VisibleName form that the
    // HTML page shows.
    Text(json, "displayName", VisibleName(player.name));
    Text(json, "kind", player.kindText);
    json.Key("kindCode").Int(player.kindCode);
    TextOrNull(json, "faction", player.faction);
    json.Key("factionCode").Int(player.factionCode);
    Team(json, player.side);
    json.Key("colour").String(HexColour(PlayerColour(result.colours, player)));
    json.Key("colourSlot").Int(player.colourSlot);
    json.Key("factionUpgrade").Bool(player.upgradeMarker);
    Text(json, "doctrine", player.doctrine);
    json.Key("totalCommands").Int(player.totalCommands);
    json.Key("commandsFound").Int(player.tally.commandsFound);
    json.Key("lastCommandSeconds").Int(player.lastCommandSeconds);
    json.Key("aiTakeoverPosition").Int(player.tally.aiTakeoverPosition);
    LeftSeconds(json, player, result);
    json.Key("learnedFromChat").Bool(player.learnedFromChat);
    // The number is written from FormatCpm's text, so the JSON shows the same digits as the text
    // and HTML reports.
    json.Key("cpm").Decimal(BytesOf(FormatCpm(player)));
    json.Key("commandsPerMinute").BeginArray(JsonLayout::Inline);
    // Unlike cpmGraph below, this array is widened to the last minute that holds commands.
    const std::size_t minutes = MinutesShown(player, result.match.lengthSeconds);
    for (std::size_t m = 0; m < minutes; ++m) json.Int(player.tally.commandsPerMinute[m]);
    json.EndArray();
    json.Key("counters").BeginObject();
    // The counters are written in kCounterKeys order, index for index with tally.counters.
    for (std::size_t i = 0; i < kCounterKeys.size(); ++i) json.Key(kCounterKeys[i]).Int(player.tally.counters[i]);
    json.EndObject();
    json.Key("finishedMoveGroupsBySize").BeginArray(JsonLayout::Inline);
    for (const int groups : player.tally.finishedGroupsBySize) json.Int(groups);
    json.EndArray();
    WriteIdentifierCounts(json, player, result.tables);
    json.EndObject();
}

// Unlike the HTML Chat section, every record is written here, lag warnings included. lagMessages
// gives their count separately.
void WriteChat(JsonWriter& json, const std::vector<ChatRecord>& chat) {
    json.Key("chat").BeginArray();
    for (const ChatRecord& record : chat) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", FormatGameTime(record.seconds));
        json.Key("seconds").Int(record.seconds);
        json.Key("position").Int(record.position);
        Text(json, "channel", ChatChannelName(record.channel));
        Marker(json, ChatMarker(record));
        Text(json, "sender", record.sender);
        json.Key("message").String(Utf8FromUtf16(record.message));
        json.EndObject();
    }
    json.EndArray();
}

void WriteCommandLog(JsonWriter& json, const std::vector<LogEntry>& entries) {
    json.Key("commandLog").BeginArray();
    for (const LogEntry& entry : entries) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", FormatGameTime(entry.seconds));
        json.Key("seconds").Int(entry.seconds);
        json.Key("position").Int(entry.position);
        json.Key("playerNumber").Int(entry.playerNumber);
        Text(json, "player", entry.playerName);
        json.Key("class").Int(CommandClassCode(entry.commandClass));
        Text(json, "text", entry.text);
        // The identifier key appears only for classes that name an identifier, so readers must
        // treat it as optional.
        if (CommandClassOf(entry.commandClass).namesIdentifier) json.Key("identifier").Int(entry.identifier);
        json.EndObject();
    }
    json.EndArray();
}

// Per player in list order, the build steps in time order.
void WriteBuildOrders(JsonWriter& json, const AnalysisResult& result) {
    // Build orders are computed once and filtered per player, as on the HTML page, so both outputs
    // list the same steps.
    const std::vector<BuildOrderEntry> order = BuildOrder(result.logEntries, result.tables);
    json.Key("buildOrders").BeginArray();
    for (const PlayerRecord& player : result.players) {
        json.BeginObject();
        json.Key("playerNumber").Int(player.playerNumber);
        Text(json, "player", player.name);
        json.Key("orders").BeginArray();
        for (const BuildOrderEntry& step : order) {
            if (step.playerNumber != player.playerNumber) continue;
            json.BeginObject(JsonLayout::Inline);
            Text(json, "time", FormatGameTime(step.seconds));
            json.Key("seconds").Int(step.seconds);
            json.Key("class").Int(CommandClassCode(step.commandClass));
            // BuildOrderClassOf's result is dereferenced without a check, so every class that
            // BuildOrder emits must have a build-order class entry.
            json.Key("kind").String(BuildOrderClassOf(step.commandClass)->key);
            json.Key("identifier").Int(step.identifier);
            Text(json, "name", step.name);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteMapMarks(JsonWriter& json, const std::vector<MapMark>& marks) {
    json.Key("mapMarks").BeginArray();
    for (const MapMark& mark : marks) {
        json.BeginObject(JsonLayout::Inline);
        Text(json, "time", FormatGameTime(mark.timeSeconds));
        json.Key("seconds").Int(mark.timeSeconds);
        json.Key("playerIndex").Int(mark.playerIndex);
        json.Key("kind").Int(static_cast<int>(mark.kind));
        json.Key("identifier").Int(mark.identifier);
        // All four coordinates are written for every mark. Which of them a given kind uses is left
        // to the reader of the kind number.
        json.Key("x").Int(mark.x).Key("y").Int(mark.y).Key("x2").Int(mark.x2).Key("y2").Int(mark.y2);
        json.EndObject();
    }
    json.EndArray();
}

// Items are written recursively, and every item has a children array, which is empty at the
// leaves.
void WriteStatisticsItem(JsonWriter& json, const StatisticsItem& item) {
    json.BeginObject();
    Text(json, "text", ItemText(item));
    json.Key("children").BeginArray();
    for (const StatisticsItem& child : item.children) WriteStatisticsItem(json, child);
    json.EndArray();
    json.EndObject();
}

void WriteStatistics(JsonWriter& json, const Statistics& statistics) {
    json.Key("statistics").BeginObject();
    Text(json, "summary", statistics.summary);
    // Key only names the member; WriteStatisticsItem then opens the object that becomes its value.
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
    // The graph draws minutes 0 through lengthMinutes, so a 12-minute game gives 13 entries per
    // player. The clamp gives none for a negative length and at most 256. The series is not
    // widened by late commands.
    const auto minutes = static_cast<std::size_t>(std::clamp(result.match.lengthMinutes + 1, 0, 256));
    json.Key("series").BeginArray();
    for (const PlayerRecord& player : result.players) {
        json.BeginObject(JsonLayout::Inline);
        json.Key("playerNumber").Int(player.playerNumber);
        json.Key("colour").String(HexColour(PlayerColour(result.colours, player)));
        json.Key("commandsPerMinute").BeginArray(JsonLayout::Inline);
        for (std::size_t m = 0; m < minutes; ++m) json.Int(player.tally.commandsPerMinute[m]);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace

// Keys come in a fixed order: schemaVersion, match, players, chat, lag count, Command Log, build
// orders, map marks, statistics, graph and scan. A newline follows the closing brace.
void WriteAnalysisJson(const AnalysedReplay& analysed, std::ostream& out, bool stable) {
    const AnalysisResult& result = analysed.result;
    const AnalysisViews views = BuildViews(result);
    JsonWriter json(out);
    json.BeginObject();
    json.Key("schemaVersion").Int(kSchemaVersion);
    WriteMatch(json, analysed, views);
    json.Key("players").BeginArray();
    for (const PlayerRecord& player : result.players) WritePlayer(json, player, result);
    json.EndArray();
    WriteChat(json, result.chat);
    json.Key("lagMessages").Int(result.lagCount);
    WriteCommandLog(json, result.logEntries);
    WriteBuildOrders(json, result);
    WriteMapMarks(json, result.marks);
    WriteStatistics(json, views.statistics);
    WriteCpmGraph(json, result);
    json.Key("scan").BeginObject(JsonLayout::Inline);
    json.Key("commands").Int(result.commandCount);
    // The scan time differs from run to run, so stable output leaves it out, and two runs on one
    // replay then give identical documents.
    if (!stable) json.Key("elapsedMs").Int(result.scanElapsedMs);
    json.EndObject();
    json.EndObject();
    out << '\n';
}

// Always returns kExitOk once the document is written.
int RunJsonCommand(const AnalysedReplay& analysed, bool stable, std::ostream& out) {
    WriteAnalysisJson(analysed, out, stable);
    return kExitOk;
}

}  // namespace tarnwick::cli
