// Game settings found by tag search around FOLDINFO, TSSR, COLS and FOLDGPLY.
#include "replay/GameSettings.h"

#include <string_view>

namespace tarnwick {
namespace {

constexpr Rgb kLabelBeige{229, 219, 198};
constexpr std::string_view kWinConditionPattern{"\x73\xab\xac\x15", 4};

NarrowText ReadVictoryPoints(const Replay& replay, Pos& searchCursor) {
    const Pos t = Find(replay, "TSSR", 0);
    searchCursor = t;
    switch (SignedByte(replay, t + 4)) {
    case 0: return "250";
    case 1: return "500";
    case 2: return "1000";
    default: return "";
    }
}

}  // namespace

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
    if (settings.operationKind != kNoOperation) return settings;

    Pos c = Find(replay, "COLS", 0);
    searchCursor = c;
    settings.randomStart = Byte(replay, c - 4) == 0;
    c = Find(replay, "COLS", 0);
    searchCursor = c;
    settings.startingResources = Byte(replay, c + 4) == 0 ? "Standard" : "High";
    settings.victoryPoints = ReadVictoryPoints(replay, searchCursor);
    const Pos g = Find(replay, "FOLDGPLY", 0);
    searchCursor = g;
    const Pos w = RFind(replay, kWinConditionPattern, g);
    searchCursor = w;
    settings.annihilate = w != kNotFound;
    return settings;
}

NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix) {
    NarrowRuns runs;
    auto add = [&runs](NarrowText label, NarrowText value) {
        runs.push_back({std::move(label), kLabelBeige});
        runs.push_back({std::move(value), kWhite});
    };
    const NarrowText victoryPointText = "Victory Point (" + settings.victoryPoints + " pts)\n";
    switch (settings.operationKind) {
    case kStonewall:
        add("Operation: ", "Stonewall");
        break;
    case kPanzerkrieg:
        add("Operation: ", "Panzerkrieg");
        add("\nWin condition: ", victoryPointText);
        break;
    case kAssault:
        add("Operation: ", "Assault");
        break;
    default:
        add("Win condition: ", settings.annihilate ? "Annihilate\n" : victoryPointText);
        add("Starting Location: ", settings.randomStart ? "Random" + reversalSuffix + "\n" : "Fixed\n");
        add("Starting Resources: ", settings.startingResources);
        break;
    }
    return runs;
}

}  // namespace tarnwick
