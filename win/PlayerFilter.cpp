// Filling a player filter combo box.
#include "win/PlayerFilter.h"

#include "replay/VisibleText.h"
#include "win/CommonControls.h"
#include "win/WideText.h"

namespace tarnwick::win {

// Rebuilds the list from scratch, so row 0 is "All Players" and players[i] lands on row i + 1.
void FillPlayerFilter(HWND filter, const std::vector<PlayerRecord>& players) {
    ComboBox_Clear(filter);
    ComboBox_Add(filter, L"All Players");
    for (const PlayerRecord& player : players) ComboBox_Add(filter, ToWide(VisibleName(player.name)).c_str());
    // Each refill resets the filter to all players, even when the players list is empty.
    ComboBox_Select(filter, 0);
}

}  // namespace tarnwick::win
