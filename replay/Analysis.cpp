// The analysis run. The order of the steps matters: several readers move the shared search
// cursor, chat corrects player bytes before the slot check reads commands by them, and the
// band and operation found early choose tables, codes and layout later on.
#include "replay/Analysis.h"

#include <chrono>

#include "gamedata/VersionRefinement.h"
#include "gamedata/VersionSelection.h"
#include "replay/SlotCheck.h"
#include "replay/TickTime.h"
#include "reports/CpmGraph.h"

namespace tarnwick {
namespace {

// Reads the game length and then the player entries from the cursor onward, leaving the cursor
// after them. match.versionBand must be set first, because ReadPlayerEntries reads by it.
void ReadHeaderAndPlayers(const Replay& replay, AnalysisResult& result, Pos& cursor) {
    MatchInfo& match = result.match;
    match.lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    // Whole minutes, rounded down: 754 seconds gives 12.
    match.lengthMinutes = match.lengthSeconds / 60;
    PlayerEntries entries = ReadPlayerEntries(replay, match.versionBand, cursor);
    result.players = std::move(entries.players);
    match.recordedBy = entries.recordedBy;
    match.alliedCount = entries.alliedCount;
    match.axisCount = entries.axisCount;
    match.emptySlotCount = entries.emptySlotCount;
}

// Copies the internal name with the positions of its text, its length field and the two size
// fields, then reads the match name and type from the cursor. ReadDate takes no cursor.
void ReadNames(const Replay& replay, MatchInfo& match, Pos& cursor) {
    const InternalName internalName = ReadInternalName(replay, cursor);
    match.internalName = internalName.name;
    match.internalNamePosition = internalName.namePosition;
    match.nameLengthPosition = internalName.lengthPosition;
    match.nameLength = internalName.length;
    match.infoFolderSizePosition = internalName.infoFolderSizePosition;
    match.baseChunkSizePosition = internalName.baseChunkSizePosition;
    const MatchName matchName = ReadMatchName(replay, cursor);
    match.hasMatchName = matchName.found;
    match.matchName = matchName.name;
    match.matchType = ReadMatchType(replay, cursor);
    match.date = ReadDate(replay);
}

// Prepares the chat views used only outside batch runs.
void FillInteractiveChat(AnalysisResult& result) {
    // A count of 3 gives "Show lag messages (3)"; with none, the box is disabled.
    result.lagCheckboxCaption = "Show lag messages (" + std::to_string(result.lagCount) + ")";
    result.lagCheckboxEnabled = result.lagCount > 0;
    // With chat, the chat tab opens on the log. Without chat, the chat view holds a single black
    // line and the command log tab opens.
    if (!result.chat.empty()) {
        result.chatView = ShowChatLog(result.chat, false);
        result.selectedTab = kChatLogTab;
    } else {
        result.chatView = {{u"No messages found.", kBlack}};
        result.selectedTab = kCommandLogTab;
    }
}

}  // namespace

NarrowText ScanTimingText(std::uint32_t elapsedMs) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal + temporary.
    NarrowText text = " ";
    text += std::to_string(elapsedMs);
    text += "ms            .";
    return text;
}

NarrowText ScanTimingTooltip(int commandCount, std::uint32_t elapsedMs) {
    // Commands per millisecond times 1000, truncated: 5000 commands in 250 ms give 20000. A scan
    // under 1 ms gives 0 instead of dividing by zero.
    const auto rate = elapsedMs == 0 ? 0LL : static_cast<long long>(commandCount / static_cast<double>(elapsedMs) * 1000.0);
    return "Parsed " + std::to_string(commandCount) + " commands in " + std::to_string(elapsedMs) + "ms (" +
           std::to_string(rate) + " commands per second)";
}

AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData) {
    AnalysisResult result;
    MatchInfo& match = result.match;
    Pos cursor = 0;

    // The header's band is needed before the players are read; it may be replaced by the refined
    // band further down.
    HeaderVersion version = DetectVersionFromHeader(replay);
    match.versionBand = version.band;
    ReadHeaderAndPlayers(replay, result, cursor);
    // The clock and the map are chosen by the band read from the header.
    const TickClock clock = MakeTickClock(replay, match.versionBand);
    result.map = IdentifyMap(replay, match.versionBand);
    match.mapName = result.map.mapName;
    result.colours = BuildColourTable(match.alliedCount);
    AssignColourSlots(result.players, match.alliedCount);

    // Returns the number of lag messages. Team chat goes into result.chat first, and whispers join
    // it later.
    result.lagCount = ReadTeamChat(replay, clock, match.alliedCount, result.players, result.chat);
    result.settings = ReadGameSettings(replay, cursor);
    match.operationKind = result.settings.operationKind;
    // The cursor now stands after the settings. Whispers read from this copy, so the cursor that
    // ReadNames uses later does not move.
    result.searchCursor = cursor;
    const SlotCheckInput slotInput{match.versionBand, match.operationKind, match.alliedCount, match.axisCount};
    // A reversal found here is passed as a suffix to the settings text built next.
    if (RunSlotCheck(replay, slotInput, result.players) == SlotDecision::Reverse) match.reversalSuffix = " (reversed)";
    result.settingsText = BuildSettingsText(result.settings, match.reversalSuffix);

    // A user-chosen band wins; otherwise commands may correct the header's band before the tables
    // and codes are chosen from it.
    if (!options.overrideBand) match.versionBand = RefineVersionFromCommands(replay, result.players, match.versionBand);
    result.tablesBand = IdTablesBand(match.versionBand, VersionOverride{options.overrideBand, options.band});
    result.tables = BuildIdTables(result.tablesBand, match.operationKind, gameData.externalIds);
    result.codes = ChooseCommandCodeTable(match.versionBand);

    ReadWhispers(replay, clock, result.searchCursor, result.chat);
    // Sorted once, after team chat and whispers are both in.
    SortChatRecords(result.chat);
    if (!options.batch) FillInteractiveChat(result);

    const CommandScanInput scanInput{replay, match.versionBand, match.operationKind, result.tables, result.codes,
                                     clock, result.map.extent, result.map.currentMap};
    // Only the scan is timed, with the monotonic clock, truncated to whole milliseconds.
    const auto started = std::chrono::steady_clock::now();
    CommandLogScan scan = RunCommandLogScan(scanInput, result.players);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    result.scanElapsedMs = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    result.commandCount = scan.processed;
    result.statusTimingText = ScanTimingText(result.scanElapsedMs);
    result.statusTimingTooltip = ScanTimingTooltip(result.commandCount, result.scanElapsedMs);
    result.marks = std::move(scan.marks);
    SortMapMarks(result.marks);
    for (PlayerRecord& player : result.players)
        if (player.doctrine.empty()) player.doctrine = "None";
    result.logEntries = std::move(scan.entries);
    SortLogEntries(result.logEntries);
    if (!options.batch) result.commandLogView = ShowCommandLog(result.logEntries, kAllPlayers, kAllCommandClasses);

    // This must come before the statistics, whose input carries the value.
    result.matchLastCommandSeconds = FindLastCommands(replay, clock, result.players);
    result.teams = BuildTeamLists(result.players, match.operationKind);
    // Built in batch runs too: they are cheap, and the CLI's statistics and JSON read them.
    const StatisticsInput statisticsInput{result.tables, match.lengthSeconds, result.matchLastCommandSeconds,
                                          TakeoverSeconds(replay, clock, result.players)};
    result.statistics = BuildStatistics(result.players, statisticsInput);
    result.cpmGraphScale = PrepareCpmGraph(result.players, match.lengthMinutes);

    ReadNames(replay, match, cursor);
    // The header version is given the refined band, so VersionText reports the band actually used.
    version.band = match.versionBand;
    match.versionText = VersionText(version, VersionOverride{options.overrideBand, options.band}, gameData.bandNames);
    // Built last, after ReadNames has filled the names it shows.
    result.headerText = BuildHeaderText(match);
    return result;
}

}  // namespace tarnwick
