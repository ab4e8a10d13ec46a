// Team list rows; Panzerkrieg has its own two pictures, and unlocked upgrades a green gear.
#include "reports/TeamLists.h"

namespace tarnwick {
namespace {

// Any faction not matched here, US included outside Panzerkrieg, keeps index 0.
int IconIndex(const PlayerRecord& player, OperationKind operationKind) {
    int index = 0;
    if (player.faction == "WM") index = 1;
    if (player.faction == "GB") index = 2;
    if (player.faction == "PE") index = 3;
    // Panzerkrieg replaces the US and WM pictures with 4 and 5, overriding the 1 that WM got
    // above.
    if (operationKind == kPanzerkrieg && player.faction == "US") index = 4;
    if (operationKind == kPanzerkrieg && player.faction == "WM") index = 5;
    // The upgrade gear adds 6 only outside operations, so the highest index is 9 (PE with the
    // marker) and WM with it gives 7.
    if (operationKind == kNoOperation && player.upgradeMarker) index += 6;
    return index;
}

}  // namespace

TeamLists BuildTeamLists(const std::vector<PlayerRecord>& players, OperationKind operationKind) {
    TeamLists lists;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        // playerIndex keeps the position in the full list, because the side split below shifts
        // each row's position.
        const TeamRow row{IconIndex(player, operationKind), player.name, player.doctrine, static_cast<int>(i)};
        if (player.side == Side::Allies) lists.allies.push_back(row);
        // A player on neither side gets a row built but goes into no list.
        if (player.side == Side::Axis) lists.axis.push_back(row);
    }
    return lists;
}

}  // namespace tarnwick
