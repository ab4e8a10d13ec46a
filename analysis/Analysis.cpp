// The analysis run. The order of the steps matters: several readers move the shared search
// cursor, chat corrects player bytes before the slot check reads commands by them, and the
// band and operation found early choose tables, codes and layout later on.
#include "analysis/Analysis.h"

#include <algorithm>
#include <chrono>

#include "gamedata/VersionSelection.h"
#include "replay/SlotCheck.h"
#include "replay/TickTime.h"
#include "replay/VersionRefinement.h"
#include "reports/CpmGraph.h"

namespace tarnwick {
namespace {

// Reads the game length and then the player entries, both from the shared cursor and in that
// order, since each reader starts where the last one stopped. The entries are read for the band
// that was found in the header. The minutes are whole minutes rounded down, so 1259 seconds gives
// 20.
void ReadHeaderAndPlayers(const Replay& replay, AnalysisResult& result, Pos& cursor) {
    MatchInfo& match = result.match;
    match.lengthSeconds = ReadGameLengthSeconds(replay, cursor);
    match.lengthMinutes = match.lengthSeconds / 60;
    PlayerEntries entries = ReadPlayerEntries(replay, match.versionBand, cursor);
    result.players = std::move(entries.players);
    match.recordedBy = entries.recordedBy;
    match.alliedCount = entries.alliedCount;
    match.axisCount = entries.axisCount;
    match.emptySlotCount = entries.emptySlotCount;
}

// Reads the internal name, the match name and the match type from the cursor, in that order. The
// positions of the name and its sizes are kept along with its text. The date is read without the
// cursor.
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

// The chat senders' corrections of the player bytes.
void ApplyChatReading(const ChatReading& reading, std::vector<PlayerRecord>& players) {
    // Stops at the shorter of the two lists, so a player with no chat reading keeps the byte the
    // header gave.
    for (std::size_t i = 0; i < players.size() && i < reading.playerBytes.size(); ++i) {
        players[i].playerByte = reading.playerBytes[i];
        players[i].learnedFromChat = reading.learnedFromChat[i];
    }
}

// What the scan found of each player, and the doctrine it shows ("None" without a choice).
void ApplyTallies(std::vector<CommandTally>& tallies, std::vector<PlayerRecord>& players) {
    // Moves each tally out of the scan, so `tallies` must not be read again after this call. The
    // doctrine text is copied from the tally after the move.
    for (std::size_t i = 0; i < players.size() && i < tallies.size(); ++i) {
        players[i].tally = std::move(tallies[i]);
        const NarrowText& choice = players[i].tally.doctrineChoice;
        players[i].doctrine = choice.empty() ? NarrowText("None") : choice;
    }
}

// A last command's sequence number can lie below the commands found; the total is the larger.
void ApplyLastCommands(const LastCommands& last, std::vector<PlayerRecord>& players) {
    for (std::size_t i = 0; i < players.size() && i < last.players.size(); ++i) {
        players[i].lastCommandSeconds = last.players[i].seconds;
        // For example, a last command numbered 240 with 250 commands found gives a total of 250.
        players[i].totalCommands = std::max(last.players[i].totalCommands, players[i].tally.commandsFound);
    }
}

// The game time of each player's takeover position (0 for players without a takeover).
std::vector<int> TakeoverSeconds(const Replay& replay, const TickClock& clock, const std::vector<PlayerRecord>& players) {
    std::vector<int> seconds;
    seconds.reserve(players.size());
    for (const PlayerRecord& player : players) {
        const Pos takeover = player.tally.aiTakeoverPosition;
        // A takeover position of 0 means no takeover, so no tick time is read for it.
        seconds.push_back(takeover != 0 ? TickTimeSeconds(replay, clock, takeover) : 0);
    }
    return seconds;
}

}  // namespace

AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData) {
    AnalysisResult result;
    MatchInfo& match = result.match;
    Pos cursor = 0;

    // The header band is needed before anything else: the player reader, the tick clock and the
    // map lookup all take it.
    HeaderVersion version = DetectVersionFromHeader(replay);
    match.versionBand = version.band;
    ReadHeaderAndPlayers(replay, result, cursor);
    const TickClock clock = MakeTickClock(replay, match.versionBand);
    result.map = IdentifyMap(replay, match.versionBand);
    match.mapName = result.map.mapName;
    // The colour table and each player's slot both come from the allied count alone. ColourSlots
    // is indexed once per player.
    result.colours = BuildColourTable(match.alliedCount);
    const std::vector<int> colourSlots = ColourSlots(result.players, match.alliedCount);
    for (std::size_t i = 0; i < result.players.size(); ++i) result.players[i].colourSlot = colourSlots[i];

    // Chat needs the clock and the allied count. It runs before the settings reader, which moves
    // the cursor.
    ChatReading chat = ReadTeamChat(replay, clock, match.alliedCount, result.players);
    ApplyChatReading(chat, result.players);
    result.chat = std::move(chat.chat);
    result.lagCount = chat.lagCount;
    // The settings reader continues from where the player entries left the cursor. Its end is
    // copied to `searchCursor` so that later readers can start from there without moving the local
    // cursor.
    result.settings = ReadGameSettings(replay, cursor);
    match.operationKind = result.settings.operationKind;
    result.searchCursor = cursor;
    const SlotCheckInput slotInput{match.versionBand, match.operationKind, match.alliedCount, match.axisCount};
    // The slot check's bytes replace every player's byte, including those that chat corrected.
    const SlotCheckResult slotCheck = RunSlotCheck(replay, slotInput, result.players);
    for (std::size_t i = 0; i < result.players.size(); ++i) result.players[i].playerByte = slotCheck.playerBytes[i];
    if (slotCheck.decision == SlotDecision::Reverse) match.reversalSuffix = " (reversed)";

    // Without an override, the band is refined from the commands. With an override, `versionBand`
    // stays as the header found it, and only the identifier tables follow `options.band`.
    if (!options.overrideBand) match.versionBand = RefineVersionFromCommands(replay, result.players, match.versionBand);
    result.tablesBand = IdTablesBand(match.versionBand, VersionOverride{options.overrideBand, options.band});
    result.tables = GameDataIdTables(gameData, result.tablesBand, match.operationKind);
    // The command codes follow `versionBand`, not `tablesBand`.
    result.codes = ChooseCommandCodeTable(match.versionBand);

    // Whispers are read from the copy in `searchCursor` and added to the team chat. The chat is
    // then sorted, since the two sources are found separately.
    if (!options.commandLogOnly && !options.rowFactsOnly) {
        ReadWhispers(replay, clock, result.searchCursor, result.players, result.chat);
        SortChatRecords(result.chat);
    }

    const CommandScanInput scanInput{replay, match.versionBand, match.operationKind, result.tables, result.codes,
                                     clock, result.map.extent, result.map.currentMap, options.mapMarks,
                                     options.logLines};
    // The timed span covers the scan and the copying of tallies. The milliseconds are cast to 32
    // bits for the status bar.
    const auto started = std::chrono::steady_clock::now();
    CommandLogScan scan = RunCommandLogScan(scanInput, result.players);
    ApplyTallies(scan.tallies, result.players);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    result.scanElapsedMs = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    result.commandCount = scan.processed;
    result.marks = std::move(scan.marks);
    SortMapMarks(result.marks);
    result.logEntries = std::move(scan.entries);
    SortLogEntries(result.logEntries);
    // A command log run ends here. The players then have no last command times or totals, and the
    // result has no teams, result, cut or names.
    if (options.commandLogOnly) return result;

    // This must come after ApplyTallies, because the total compares against each tally's count of
    // commands found.
    const LastCommands last = FindLastCommands(replay, clock, result.players);
    ApplyLastCommands(last, result.players);
    result.matchLastCommandSeconds = last.matchLastSeconds;
    if (!options.rowFactsOnly) result.teams = BuildTeamLists(result.players, match.operationKind);
    result.takeoverSeconds = TakeoverSeconds(replay, clock, result.players);
    // The takeover times must be ready here, and the band chooses which layout rules apply to the
    // result.
    result.probableResult = FindProbableResult(result.players, result.takeoverSeconds, UsesNewLayout(match.versionBand));
    // Compares the header's length with the time of the match's last command to tell whether the
    // recording stops early.
    result.cut = FindRecordingCut(replay, clock, match.lengthSeconds, result.matchLastCommandSeconds);
    if (!options.rowFactsOnly) result.cpmGraphScale = PrepareCpmGraph(result.players, match.lengthMinutes);

    // The names are read from the local cursor, which is still where the settings reader left it,
    // because the whispers moved only `searchCursor`.
    ReadNames(replay, match, cursor);
    if (options.rowFactsOnly) return result;
    // The version text shows the refined band, not the one the header gave.
    version.band = match.versionBand;
    match.versionText = VersionText(version, VersionOverride{options.overrideBand, options.band}, gameData.bandNames);
    return result;
}

AnalysisViews BuildViews(const AnalysisResult& result) {
    return BuildViews(ViewFacts{result.match, result.settings, result.players, result.tables,
                                result.matchLastCommandSeconds, result.takeoverSeconds, result.probableResult});
}

}  // namespace tarnwick
