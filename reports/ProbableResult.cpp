// The probable result: the rule over who left, and its words.
#include "reports/ProbableResult.h"

#include <algorithm>

#include "replay/VisibleText.h"
#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Each side's humans with a side, and how many of them have a takeover in their tally.
struct TeamCount {
    int humans = 0;
    int left = 0;
};

// Any side other than Allies maps to Allies; it is called only with a winner that OneTeamLeft has
// set to Allies or Axis.
Side Opponent(Side side) { return side == Side::Allies ? Side::Axis : Side::Allies; }

// Every side that is not Allies, None included, gets the axis word.
WideText TeamName(Side side, bool lowerCase) {
    if (side == Side::Allies) return lowerCase ? u"allies" : u"Allies";
    return lowerCase ? u"axis" : u"Axis";
}

// "A", "A and B", "A, B and C".
WideText JoinList(const std::vector<WideText>& items) {
    WideText text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three items, i 1 adds ", " and i 2 adds " and ", giving "A, B and C"; an empty list
        // gives empty text.
        if (i > 0) text += i + 1 == items.size() ? u" and " : u", ";
        text += items[i];
    }
    return text;
}

// The short game time comes as Windows-1252 text and is widened here so that it can join the other
// wide pieces.
WideText TimeText(int seconds) { return FromWindows1252(FormatShortGameTime(seconds)); }

// "Able and Baker (allies) left at 21:10 and 22:45"
WideText LeftAt(const std::vector<PlayerLeaving>& leavings, const std::vector<ResultPlayer>& players, Side side) {
    std::vector<WideText> names;
    std::vector<WideText> times;
    for (const PlayerLeaving& leaving : leavings) {
        // playerIndex is an index into the list given to FindProbableResult, so `players` must be
        // in that same order.
        const ResultPlayer& player = players[static_cast<std::size_t>(leaving.playerIndex)];
        if (player.side != side) continue;
        names.push_back(VisibleName(player.name));
        times.push_back(TimeText(leaving.seconds));
    }
    // Names and times are pushed together, so the i-th time belongs to the i-th name, both in
    // leaving order.
    return JoinList(names) + u" (" + TeamName(side, true) + u") left at " + JoinList(times);
}

// "Able (allies) at 10:00, Dog (axis) at 12:00"
WideText EachLeaving(const std::vector<PlayerLeaving>& leavings, const std::vector<ResultPlayer>& players) {
    std::vector<WideText> items;
    for (const PlayerLeaving& leaving : leavings) {
        const ResultPlayer& player = players[static_cast<std::size_t>(leaving.playerIndex)];
        items.push_back(VisibleName(player.name) + u" (" + TeamName(player.side, true) + u") at " +
                        TimeText(leaving.seconds));
    }
    return JoinList(items);
}

}  // namespace

// Only kind codes 0 and 2 count; players with any other code are left out of both team counts and
// leavings.
bool IsHuman(const PlayerRecord& player) { return player.kindCode == 0 || player.kindCode == 2; }

ProbableResult FindProbableResult(const std::vector<PlayerRecord>& players, const std::vector<int>& takeoverSeconds,
                                  bool leavingRecorded) {
    ProbableResult result;
    // For such versions, no tally is read at all; the result keeps winner None and has no
    // leavings.
    if (!leavingRecorded) {
        result.reason = ResultReason::LeavingNotRecorded;
        return result;
    }
    TeamCount allies;
    TeamCount axis;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        if (!IsHuman(player) || player.side == Side::None) continue;
        TeamCount& team = player.side == Side::Allies ? allies : axis;
        ++team.humans;
        // A nonzero takeover position in the tally is what marks a human as having left.
        if (player.tally.aiTakeoverPosition == 0) continue;
        ++team.left;
        // A takeoverSeconds list shorter than the players gives 0 seconds to the missing entries,
        // and the leaving is still recorded.
        const int seconds = i < takeoverSeconds.size() ? takeoverSeconds[i] : 0;
        result.leavings.push_back(PlayerLeaving{static_cast<int>(i), seconds});
    }
    // The stable sort keeps list order among players who left at the same second.
    std::stable_sort(result.leavings.begin(), result.leavings.end(),
                     [](const PlayerLeaving& a, const PlayerLeaving& b) { return a.seconds < b.seconds; });

    // allGone needs at least one human, and someStayed is false for a team with none (0 < 0). For
    // example, allies 2 humans with 2 left against axis 3 humans with 0 left gives Axis; allies
    // all gone against an axis with no humans falls through to RecordingEndsEarly.
    const auto allGone = [](const TeamCount& team) { return team.humans > 0 && team.left == team.humans; };
    const auto someStayed = [](const TeamCount& team) { return team.left < team.humans; };
    // This check comes first, so leavers on both sides never give a winner, even when one team
    // left entirely.
    if (allies.left > 0 && axis.left > 0) {
        result.reason = ResultReason::BothTeamsLostPlayers;
    } else if (allGone(allies) && someStayed(axis)) {
        result.reason = ResultReason::OneTeamLeft;
        result.winner = Side::Axis;
    } else if (allGone(axis) && someStayed(allies)) {
        result.reason = ResultReason::OneTeamLeft;
        result.winner = Side::Allies;
    } else if (result.leavings.empty()) {
        result.reason = ResultReason::NobodyLeft;
    } else {
        result.reason = ResultReason::RecordingEndsEarly;
    }
    return result;
}

// The rows are built in the same order as `players`, so each leaving's playerIndex still points at
// its player.
WideText DescribeProbableResult(const ProbableResult& result, const std::vector<PlayerRecord>& players) {
    std::vector<ResultPlayer> named;
    named.reserve(players.size());
    for (const PlayerRecord& player : players) named.push_back({player.name, player.side});
    return DescribeProbableResult(result, named);
}

WideText DescribeProbableResult(const ProbableResult& result, const std::vector<ResultPlayer>& players) {
    switch (result.reason) {
    case ResultReason::OneTeamLeft:
        // The winner's name is capitalised because it starts the sentence; the leavers listed are
        // those of the losing side.
        return TeamName(result.winner, false) + u" probably won: " +
               LeftAt(result.leavings, players, Opponent(result.winner));
    case ResultReason::BothTeamsLostPlayers:
        return u"unknown: players of both teams left: " + EachLeaving(result.leavings, players);
    case ResultReason::NobodyLeft:
        return u"unknown: nobody left before the recording ended";
    case ResultReason::RecordingEndsEarly:
        return u"unknown: the recording ends before the match was decided: " +
               EachLeaving(result.leavings, players);
    case ResultReason::LeavingNotRecorded:
        return u"unknown: replays of this version do not show who left";
    }
    // Reached only for a value outside the named reasons, and gives empty text.
    return {};
}

NarrowText TeamResultWord(const ProbableResult& result, Side side) {
    // Empty for every reason but OneTeamLeft; any side other than the winner, None included, gets
    // "left the match".
    if (result.reason != ResultReason::OneTeamLeft) return {};
    return result.winner == side ? "probably won" : "left the match";
}

const char* ResultReasonKey(ResultReason reason) {
    switch (reason) {
    case ResultReason::OneTeamLeft: return "oneTeamLeft";
    case ResultReason::BothTeamsLostPlayers: return "bothTeamsLostPlayers";
    case ResultReason::NobodyLeft: return "nobodyLeft";
    case ResultReason::RecordingEndsEarly: return "recordingEndsEarly";
    case ResultReason::LeavingNotRecorded: return "leavingNotRecorded";
    }
    // Reached only for a value outside the named reasons.
    return "";
}

}  // namespace tarnwick
