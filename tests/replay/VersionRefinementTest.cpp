// Second-stage band detection from the allied players' first production and build commands.
#include <gtest/gtest.h>

#include "replay/VersionRefinement.h"
#include "tests/support/CommandRecordBytes.h"

namespace tarnwick {
namespace {

using test::RawCommandBytes;

// Only "US" and "GB" count as Allies; every other faction string, "WM" included, becomes Axis.
PlayerRecord Player(const char* faction, int playerByte) {
    PlayerRecord p;
    p.faction = faction;
    p.side = (p.faction == "US" || p.faction == "GB") ? Side::Allies : Side::Axis;
    p.playerByte = playerByte;
    return p;
}

// The command defaults to length 20. The GB ability rows pass 28 so that the ability command is
// read with that record length.
std::string Cmd(std::uint8_t playerByte, std::uint8_t type, std::uint16_t id, std::uint8_t length = 20) {
    return RawCommandBytes({.playerByte = playerByte, .length = length, .type = type, .identifier = id});
}

// Player byte 232 is the allied player and 233 the Axis one. Only allied production or build
// commands decide a band, so a command from 233 leaves the band as passed in.
TEST(VersionRefinement, BandsOneAndThreeAreRefined) {
    const std::vector<PlayerRecord> usWm = {Player("US", 232), Player("WM", 233)};
    const std::vector<PlayerRecord> gbWm = {Player("GB", 232), Player("WM", 233)};
    // Band 3 US: identifier 10 is passed over and the next command, 30, decides band 4. Band 3 GB
    // 102: band 3 if the WM player uses ability 53, otherwise 4.
    struct Case { const char* name; std::vector<PlayerRecord> players; std::string commands; VersionBand band, expected; } cases[] = {
        {"band 1 without allied builds stays", usWm, Cmd(233, 75, 98), 1, 1},
        {"band 1 build of a later-patch building", usWm, Cmd(232, 3, 98) + Cmd(232, 79, 98), 1, 2},
        {"band 1 build of another building", usWm, Cmd(232, 75, 97), 1, 1},
        {"band 3 US: 10 is skipped, 30 means 2.102", usWm, Cmd(232, 3, 10) + Cmd(232, 3, 30), 3, 4},
        {"band 3 US: any other identifier means 2.200", usWm, Cmd(232, 75, 77), 3, 5},
        {"band 3 GB 102 with a 2.101-only ability", gbWm, Cmd(232, 3, 102) + Cmd(233, 87, 53, 28), 3, 3},
        {"band 3 GB 102 without one", gbWm, Cmd(232, 3, 102) + Cmd(233, 87, 54, 28), 3, 4},
        {"band 3 GB other identifier", gbWm, Cmd(232, 3, 7), 3, 5},
        {"band 3 without a decision stays", usWm, Cmd(233, 3, 30), 3, 3},
        {"other bands are never refined", usWm, Cmd(232, 75, 98), 2, 2},
    };
    for (const auto& c : cases) {
        // Sixteen filler bytes of 0x11 go before the commands, so the commands never start at
        // offset 0.
        const Replay r{std::string(16, '\x11') + c.commands};
        EXPECT_EQ(RefineVersionFromCommands(r, c.players, c.band), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick
