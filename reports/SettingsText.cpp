// The game settings box text.
#include "reports/SettingsText.h"

#include <string>

namespace tarnwick {
namespace {

constexpr Rgb kLabelBeige{229, 219, 198};

}  // namespace

NarrowText VictoryPointsText(const GameSettings& settings) {
    return settings.victoryPoints > 0 ? std::to_string(settings.victoryPoints) : NarrowText{};
}

NarrowText StartingResourcesText(const GameSettings& settings) {
    if (settings.operationKind != kNoOperation) return {};
    return settings.highResources ? "High" : "Standard";
}

NarrowRuns BuildSettingsText(const GameSettings& settings, const NarrowText& reversalSuffix) {
    NarrowRuns runs;
    auto add = [&runs](NarrowText label, NarrowText value) {
        runs.push_back({std::move(label), kLabelBeige});
        runs.push_back({std::move(value), kWhite});
    };
    const NarrowText victoryPointText = "Victory Point (" + VictoryPointsText(settings) + " pts)\n";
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
        add("Starting Resources: ", StartingResourcesText(settings));
        break;
    }
    return runs;
}

}  // namespace tarnwick
