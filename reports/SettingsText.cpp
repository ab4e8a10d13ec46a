// The settings' words, and the game settings box built from them.
#include "reports/SettingsText.h"

#include <string>

namespace tarnwick {
namespace {

constexpr Rgb kLabelBeige{229, 219, 198};
constexpr NarrowView kVictoryPoint = "Victory Point";

}  // namespace

// Any kind other than the three named operations, including no operation, reads "None".
NarrowView OperationName(OperationKind kind) {
    switch (kind) {
        case kStonewall: return "Stonewall";
        case kPanzerkrieg: return "Panzerkrieg";
        case kAssault: return "Assault";
        default: return "None";
    }
}

NarrowText VictoryPointsText(const GameSettings& settings) {
    // A value of zero or below means the replay gave no points and yields empty text.
    return settings.victoryPoints > 0 ? DecimalText(settings.victoryPoints) : NarrowText{};
}

NarrowText StartingResourcesText(const GameSettings& settings) {
    if (settings.operationKind != kNoOperation) return {};
    return settings.highResources ? "High" : "Standard";
}

// Panzerkrieg gets the Victory Point win condition and then returns early like the other
// operations. Only a match without an operation fills the location and resources words, and its
// win condition depends on annihilate.
SettingsWords DescribeSettings(const GameSettings& settings) {
    SettingsWords words;
    words.victoryPoints = VictoryPointsText(settings);
    words.startingResources = StartingResourcesText(settings);
    if (settings.operationKind == kPanzerkrieg) words.winCondition = kVictoryPoint;
    if (settings.operationKind != kNoOperation) return words;
    words.winCondition = settings.annihilate ? "Annihilate" : kVictoryPoint;
    words.startingLocation = settings.randomStart ? "Random" : "Fixed";
    return words;
}

// Each add call appends a beige label run and then a white value run, so the runs always alternate
// label and value.
NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix) {
    const SettingsWords words = DescribeSettings(settings);
    NarrowRuns runs;
    auto add = [&runs](NarrowText label, NarrowText value) {
        runs.push_back({std::move(label), kLabelBeige});
        runs.push_back({std::move(value), kWhite});
    };
    // Only a victory-point win names its points.
    const NarrowText winCondition =
        words.winCondition == kVictoryPoint ? words.winCondition + " (" + words.victoryPoints + " pts)\n"
                                            : words.winCondition + "\n";
    const NarrowText operation(OperationName(settings.operationKind));
    switch (settings.operationKind) {
    case kStonewall:
    case kAssault:
        add("Operation: ", operation);
        break;
    // The operation value has no newline of its own, so the win condition label starts with "\n"
    // to begin a new line.
    case kPanzerkrieg:
        add("Operation: ", operation);
        add("\nWin condition: ", winCondition);
        break;
    // A match without an operation shows three lines; the resources value ends without a newline.
    default:
        add("Win condition: ", winCondition);
        // The slot check's reversal is shown beside the random start it undid.
        add("Starting Location: ", words.startingLocation + (settings.randomStart ? reversalSuffix : NarrowText{}) + "\n");
        add("Starting Resources: ", words.startingResources);
        break;
    }
    return runs;
}

}  // namespace tarnwick
