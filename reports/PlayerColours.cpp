// Colour table and colour slots.
#include "reports/PlayerColours.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Axis colours start at the allied count; past four allies that would leave the table.
int AxisBase(int alliedCount) { return std::clamp(alliedCount, 0, 4); }

}  // namespace

// Allied colours go into entries 0 to 3 first, then the axis colours are written from AxisBase on.
// For example, with alliedCount 2, entries 2 to 5 become red, magenta, orange and yellow,
// replacing the two allied greens, and entries 6 and 7 stay at their zero default.
ColourTable BuildColourTable(int alliedCount) {
    ColourTable table{};
    table[0] = {0, 0, 255};
    table[1] = {0, 255, 255};
    table[2] = {0, 255, 0};
    table[3] = {0, 128, 0};
    const int a = AxisBase(alliedCount);
    table[a + 0] = {255, 0, 0};
    table[a + 1] = {255, 0, 255};
    table[a + 2] = {255, 128, 0};
    table[a + 3] = {255, 255, 0};
    return table;
}

std::vector<int> ColourSlots(const std::vector<PlayerRecord>& players, int alliedCount) {
    std::vector<int> slots;
    int allies = 0;
    int axis = 0;
    for (const PlayerRecord& player : players) {
        // The counters run separately per side, so allied slots are 0 to 3 and axis slots are
        // AxisBase plus 0 to 3; the fifth allied player gets slot 0 again.
        if (player.side == Side::Allies) slots.push_back(allies++ % 4);
        else if (player.side == Side::Axis) slots.push_back(AxisBase(alliedCount) + axis++ % 4);
        else slots.push_back(-1);
    }
    return slots;
}

Rgb PlayerColour(const ColourTable& table, const PlayerRecord& player) {
    // Slot -1, for a player without a side, and any slot outside the eight entries both fall back
    // to black instead of indexing the table.
    if (player.colourSlot < 0 || player.colourSlot >= static_cast<int>(table.size())) return kBlack;
    return table[static_cast<std::size_t>(player.colourSlot)];
}

}  // namespace tarnwick
