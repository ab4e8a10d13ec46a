// Band refinement from commands. All walks share one search position, as the detection always
// did: each continues where the previous one stopped (7 after a walk that reached the end).
#include "replay/VersionRefinement.h"

#include <algorithm>
#include <initializer_list>

#include "replay/CommandStream.h"

namespace tarnwick {
namespace {

bool OneOf(std::uint32_t value, std::initializer_list<std::uint32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Ability commands that exist only in 2.101: the length and identifier sets single them out.
bool IsBand3AbilityCommand(const Replay& replay, Pos h) {
    return Byte(replay, h + 1) == 3 && Byte(replay, h - 3) == 0 && Byte(replay, h + 6) != 0 &&
           OneOf(Byte(replay, h - 2), {83, 87}) && OneOf(Byte(replay, h - 4), {19, 28, 33, 36, 46, 50, 52}) &&
           h + 11 < Size(replay) &&
           OneOf(U16(replay, h + 10), {53, 56, 61, 65, 67, 75, 80, 87, 109, 112, 115, 133, 181, 223, 227, 229, 235,
                                       242, 252, 256, 273, 276, 375});
}

// The same stepping as the command walk, with its own test.
Pos NextHit(const Replay& replay, std::uint8_t playerByte, Pos previous) {
    if (previous > Size(replay) - 8) return kNotFound;
    return Find(replay, std::string_view(reinterpret_cast<const char*>(&playerByte), 1), previous + 8);
}

}  // namespace

VersionBand RefineVersionFromCommands(const Replay& replay, const std::vector<PlayerRecord>& players, VersionBand band) {
    if (band != 1 && band != 3) return band;
    Pos shared = 0;
    bool decided = false;
    for (const PlayerRecord& player : players) {
        if (player.side != Side::Allies || decided) continue;
        const auto b = static_cast<std::uint8_t>(player.playerByte);
        for (shared = NextCommandPosition(replay, b, shared); shared != kNotFound && !decided;
             shared = decided ? shared : NextCommandPosition(replay, b, shared)) {
            const std::uint8_t type = Byte(replay, shared - 2);
            const std::uint8_t d = Byte(replay, shared + 10);
            if (band == 1) {
                if (!OneOf(type, {75, 79})) continue;
                return OneOf(d, {98, 99, 114, 120, 125, 128}) ? 2 : 1;
            }
            if (!OneOf(type, {3, 75})) continue;
            if (player.faction == "GB") {
                band = OneOf(d, {95, 102, 110}) ? 4 : 5;
                decided = true;
            } else if (player.faction == "US") {
                if (OneOf(d, {10, 15})) continue;
                if (!OneOf(d, {30, 38, 44, 51})) return 5;
                band = 4;
                decided = true;
            }
        }
    }
    if (band != 4) return band;
    for (const PlayerRecord& player : players) {
        const auto b = static_cast<std::uint8_t>(player.playerByte);
        for (shared = NextHit(replay, b, shared); shared != kNotFound; shared = NextHit(replay, b, shared))
            if (IsBand3AbilityCommand(replay, shared)) return 3;
    }
    return 4;
}

}  // namespace tarnwick
