// Who probably won: read from which players left the match (the AI took their seats over). A
// replay records no winner, so this is a guess with its reason, never a certainty.
#pragma once

#include <vector>

#include "replay/PlayerRecord.h"
#include "replay/Side.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

enum class ResultReason {
    OneTeamLeft,           // every human of one team left while a human of the other stayed
    BothTeamsLostPlayers,  // players of both teams left: the recording cannot tell who gave up first
    NobodyLeft,            // nobody left before the recording ended
    RecordingEndsEarly,    // some of one team left, but the recording stops before the rest did
    LeavingNotRecorded,    // replays of this version do not show a player leaving
};

struct PlayerLeaving {
    int playerIndex = 0;  // in the player list
    int seconds = 0;      // game time of the takeover
};

struct ProbableResult {
    Side winner = Side::None;  // None: unknown
    ResultReason reason = ResultReason::NobodyLeft;
    std::vector<PlayerLeaving> leavings;  // every human who left, in the order they left
};

// `takeoverSeconds` holds each player's takeover time in list order (a takeover is known by the
// player's tally); `leavingRecorded` is false for versions whose replays do not show it.
ProbableResult FindProbableResult(const std::vector<PlayerRecord>& players, const std::vector<int>& takeoverSeconds,
                                  bool leavingRecorded);

bool IsHuman(const PlayerRecord& player);

// "Axis probably won: Able and Baker (allies) left at 21:10 and 22:45", or "Unknown: ..." with why.
WideText DescribeProbableResult(const ProbableResult& result, const std::vector<PlayerRecord>& players);

// Who a leaving names: enough of a player for the description.
struct ResultPlayer {
    WideText name;
    Side side = Side::None;
};
// The same for rows that keep only names and sides, in the player list's order.
WideText DescribeProbableResult(const ProbableResult& result, const std::vector<ResultPlayer>& players);

// What a team's heading adds: "probably won", "left the match" or empty.
NarrowText TeamResultWord(const ProbableResult& result, Side side);

// The reason as the JSON document names it ("oneTeamLeft", ...).
const char* ResultReasonKey(ResultReason reason);

}  // namespace tarnwick
