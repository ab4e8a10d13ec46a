// The Command Log scan: walks each player's commands, applies what the classifier finds to the
// player's tally, writes the lines and places the marks; moves and tracking are placed here.
#include "reports/CommandLog.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tarnwick {
namespace {

// Real replays hold one Command Log line for every few hundred bytes.
constexpr Pos kBytesPerLineGuess = 64;
constexpr Pos kMostReserved = 1 << 18;

// Lasts for the whole scan: move runs continue across players, and marks of " AI" players take
// the time most recently looked up by anyone.
struct ScanState {
    Pos lastMovePosition = kNotFound;
    int lastSeconds = 0;
};

struct PlayerScanState {
    int moveRun = 0;
    std::uint16_t previousSequence = 0;
};

void CountMinute(CommandTally& tally, int seconds) {
    const auto minute = static_cast<std::size_t>(seconds / 60);
    if (seconds >= 0 && minute < kMinutesCounted) ++tally.commandsPerMinute[minute];
}

void ApplyToTally(const CommandDescription& description, CommandTally& tally, IdCountScratch& idCounts) {
    for (const std::optional<Counter>& counter : description.counters)
        if (counter) ++tally.Count(*counter);
    if (description.identifierCounter) idCounts.Count(*description.identifierCounter, description.countedIdentifier);
    if (description.obtainsAbility) ++tally.obtainCount;
    if (description.callsInTruck) ++tally.callInCount;
    if (description.doctrineChoice) tally.doctrineChoice = *description.doctrineChoice;
}

MapMark MakeMark(int seconds, std::size_t playerIndex, MarkKind kind, std::uint32_t identifier,
                 const DescribedPosition& where) {
    return MapMark{seconds, static_cast<int>(playerIndex), kind, static_cast<int>(identifier),
                   where.x, where.y, where.x2, where.y2};
}

// Back-to-back moves form a run; a run is finished by the next move that does not follow on.
void CountMoveRun(CommandTally& tally, PlayerScanState& own, ScanState& shared, Pos position, bool newLayout) {
    const bool continues = shared.lastMovePosition != kNotFound &&
                           position == shared.lastMovePosition + kMoveRecordSize.In(newLayout);
    if (continues) {
        if (own.moveRun == 0) {
            own.moveRun = 2;
            tally.Count(Counter::GroupedMoves) += 2;
        } else {
            ++own.moveRun;
            ++tally.Count(Counter::GroupedMoves);
        }
    } else if (own.moveRun > 0) {
        if (static_cast<std::size_t>(own.moveRun) < kGroupSizesCounted)
            ++tally.finishedGroupsBySize[static_cast<std::size_t>(own.moveRun)];
        own.moveRun = 0;
    }
    shared.lastMovePosition = position;
}

bool IsAiPlayer(const PlayerRecord& player) { return player.kindText.find(" AI") != NarrowText::npos; }

// Walks one player's commands until the end or an AI takeover.
void ScanPlayer(const CommandScanInput& input, std::size_t index, const PlayerRecord& player, ScanState& shared,
                IdCountScratch& idCounts, CommandLogScan& scan) {
    CommandTally& tally = scan.tallies[index];
    PlayerScanState own;
    TickCursor ticks;
    const bool newLayout = UsesNewLayout(input.detectedBand);
    const bool aiPlayer = IsAiPlayer(player);
    const auto playerByte = static_cast<std::uint8_t>(player.playerByte);
    auto markAt = [&](Pos at, LayoutOffsets offsets, MarkKind kind) {
        if (!input.placeMarks) return;
        const DescribedPosition where =
            DescribePosition(input.replay, at, offsets.In(newLayout), false, input.extent, input.currentMap);
        scan.marks.push_back(MakeMark(shared.lastSeconds, index, kind, 0, where));
    };
    // A record that a cut broke off holds no whole command.
    const Pos wholeEnd = WholeRecordsEnd(input.replay, input.clock);
    for (Pos at = NextCommandPosition(input.replay, playerByte, 0); at != kNotFound && at < wholeEnd;
         at = NextCommandPosition(input.replay, playerByte, at)) {
        if (tally.aiTakeoverPosition != 0) break;
        const CommandRecord command = ReadCommand(input.replay, at);
        ++tally.commandsFound;
        ++scan.processed;

        // Moves and direct-fire tracking are marked at once, for " AI" players too.
        if (input.codes.Is(CommandKind::Move, command.type)) {
            ++tally.Count(Counter::Moves);
            CountMoveRun(tally, own, shared, at, newLayout);
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, at, ticks);
            CountMinute(tally, shared.lastSeconds);
            markAt(at, kMovePosition, MarkKind::Movement);
            continue;
        }
        if (input.codes.Is(CommandKind::DirectFireTracking, command.type)) {
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, at, ticks);
            markAt(at, kDirectFireTrackingPosition, MarkKind::DirectFireTracking);
            continue;
        }

        std::optional<CommandDescription> description = ClassifyCommand(input, command, tally);
        if (!description) continue;
        ApplyToTally(*description, tally, idCounts);

        // " AI" players issue very many commands; they get no time lookup, line or minute.
        if (!aiPlayer) {
            if (newLayout) {
                // The sequence restarts when an AI takes the seat over.
                if (command.sequence < own.previousSequence) {
                    tally.aiTakeoverPosition = at;
                    if (input.writeLines)
                        description->text = "[ >>> AI takeover detected, ceasing output from this player. ]";
                    description->commandClass = CommandClass::AiTakeover;
                    description->ownWords = {};
                    description->markKind.reset();
                }
                own.previousSequence = command.sequence;
            }
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, at, ticks);
            if (!description->text.empty())
                scan.entries.push_back(LogEntry{shared.lastSeconds, at, player.side, player.name,
                                                player.playerNumber, description->commandClass, command.identifier,
                                                std::move(description->text), std::move(description->ownWords)});
            CountMinute(tally, shared.lastSeconds);
        }
        if (description->markKind && input.placeMarks)
            scan.marks.push_back(MakeMark(shared.lastSeconds, index, *description->markKind,
                                          description->markIdentifier, description->where));
    }
}

}  // namespace

CommandLogScan RunCommandLogScan(const CommandScanInput& input, const std::vector<PlayerRecord>& players) {
    CommandLogScan scan;
    scan.tallies.resize(players.size());
    // Room for the lines and marks a file of this size may hold, guessed high: a growing vector
    // moves everything into fresh memory at each step, while reserved pages never written cost
    // nothing. Past the guess the vectors simply grow.
    const auto guess = static_cast<std::size_t>(std::min<Pos>(Size(input.replay) / kBytesPerLineGuess, kMostReserved));
    if (input.writeLines) scan.entries.reserve(guess);
    if (input.placeMarks) scan.marks.reserve(guess);
    ScanState shared;
    IdCountScratch idCounts;
    for (std::size_t index = 0; index < players.size(); ++index) {
        ScanPlayer(input, index, players[index], shared, idCounts, scan);
        scan.tallies[index].idCounts = idCounts.Take();
    }
    return scan;
}

void SortLogEntries(std::vector<LogEntry>& entries) {
    // Entries carry several strings: sort compact keys, then move each entry into its place along
    // the permutation's cycles, without a second vector. The index in the key keeps entries of
    // equal position in their order.
    std::vector<std::pair<Pos, std::size_t>> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = {entries[i].position, i};
    std::sort(order.begin(), order.end());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start].second == start) continue;
        LogEntry held = std::move(entries[start]);
        std::size_t to = start;
        while (order[to].second != start) {
            const std::size_t from = order[to].second;
            entries[to] = std::move(entries[from]);
            order[to].second = to;  // placed
            to = from;
        }
        entries[to] = std::move(held);
        order[to].second = to;
    }
}

void SortMapMarks(std::vector<MapMark>& marks) {
    std::stable_sort(marks.begin(), marks.end(), [](const MapMark& a, const MapMark& b) { return a.timeSeconds < b.timeSeconds; });
}

}  // namespace tarnwick
