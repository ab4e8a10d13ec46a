// Game settings found by tag search around FOLDINFO, TSSR, COLS and FOLDGPLY.
#include "replay/GameSettings.h"

#include <string_view>

namespace tarnwick {
namespace {

// Searched backwards from FOLDGPLY; any hit marks annihilate.
constexpr std::string_view kWinConditionPattern{"\x73\xab\xac\x15", 4};

// Leaves the cursor on the first TSSR; its signed byte after the tag maps 0, 1 and 2 to 250, 500
// and 1000 points, and any other value to 0.
int ReadVictoryPoints(const Replay& replay, Pos& searchCursor) {
    const Pos t = Find(replay, "TSSR", 0);
    searchCursor = t;
    switch (SignedByte(replay, t + 4)) {
    case 0: return 250;
    case 1: return 500;
    case 2: return 1000;
    default: return 0;
    }
}

}  // namespace

// Each tag search moves the caller's cursor, so it ends at the last search made, which differs
// between operations and standard games.
GameSettings ReadGameSettings(const Replay& replay, Pos& searchCursor) {
    GameSettings settings;
    const Pos f = Find(replay, "FOLDINFO", 0);
    searchCursor = f;
    // Only an operation path at or before FOLDINFO counts.
    if (RFind(replay, "\\mp\\ops\\stonewall\\", f) != kNotFound) {
        settings.operationKind = kStonewall;
    } else if (RFind(replay, "\\mp\\ops\\panzerkrieg\\", f) != kNotFound) {
        settings.operationKind = kPanzerkrieg;
    } else if (RFind(replay, "\\mp\\ops\\assault\\", f) != kNotFound) {
        settings.operationKind = kAssault;
    }
    if (settings.operationKind == kPanzerkrieg) settings.victoryPoints = ReadVictoryPoints(replay, searchCursor);
    // Operations return here without the COLS and FOLDGPLY settings.
    if (settings.operationKind != kNoOperation) return settings;

    Pos c = Find(replay, "COLS", 0);
    searchCursor = c;
    // A zero byte four before COLS means random start positions.
    settings.randomStart = Byte(replay, c - 4) == 0;
    c = Find(replay, "COLS", 0);
    searchCursor = c;
    settings.highResources = Byte(replay, c + 4) != 0;
    settings.victoryPoints = ReadVictoryPoints(replay, searchCursor);
    const Pos g = Find(replay, "FOLDGPLY", 0);
    searchCursor = g;
    // The cursor takes the hit, or -1 when none exists.
    const Pos w = RFind(replay, kWinConditionPattern, g);
    searchCursor = w;
    settings.annihilate = w != kNotFound;
    return settings;
}

}  // namespace tarnwick
