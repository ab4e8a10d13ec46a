// Colour table and slots, the slot check's decisions, and the team list rows.
#include <gtest/gtest.h>

#include "reports/PlayerColours.h"
#include "replay/SlotCheck.h"
#include "reports/TeamLists.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// The analysis writes the colour slots into the records; so do the tests.
void AssignColourSlots(std::vector<PlayerRecord>& players, int alliedCount) {
    // ColourSlots is expected to give one slot per player. The loop stops at the shorter of the
    // two lists, so a short result fails the size check without indexing past its end.
    const std::vector<int> slots = ColourSlots(players, alliedCount);
    EXPECT_EQ(slots.size(), players.size());
    for (std::size_t i = 0; i < players.size() && i < slots.size(); ++i) players[i].colourSlot = slots[i];
}

// Builds a test player whose side follows from the faction. US and GB are Allies, an empty faction
// has no side, and any other faction, such as WM or PE, is Axis. The name is "P" followed by the
// faction, read as Windows-1252, so Player("WM", 233) is named "PWM".
PlayerRecord Player(const char* faction, int playerByte, bool learnedFromChat = false) {
    PlayerRecord p;
    p.faction = faction;
    p.side = (p.faction == "US" || p.faction == "GB") ? Side::Allies : (p.faction.empty() ? Side::None : Side::Axis);
    p.playerByte = playerByte;
    p.learnedFromChat = learnedFromChat;
    p.name = FromWindows1252(NarrowText("P") + faction);
    return p;
}

// With three allied players, the allies take the first three allied colours in order and the lone
// Axis player takes red. The sideless player gets black and keeps slot -1.
TEST(PlayerColours, ThreeAlliesAndOneAxisPlayer) {
    std::vector<PlayerRecord> players = {Player("US", 232), Player("GB", 233), Player("US", 234), Player("WM", 235),
                                         Player("", 236)};
    AssignColourSlots(players, 3);
    const ColourTable table = BuildColourTable(3);
    // The colours are listed in player order: three for US, GB and US, one for WM, and kBlack for
    // the player with no faction.
    const Rgb expected[] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 0, 0}, kBlack};
    for (std::size_t i = 0; i < players.size(); ++i) EXPECT_EQ(PlayerColour(table, players[i]), expected[i]) << i;
    EXPECT_EQ(players[4].colourSlot, -1);  // no side, no colour of its own
}

// With five players on each side, the colours repeat after four. The fifth ally shares the first
// ally's colour, and the first and fifth Axis players are both red.
TEST(PlayerColours, MoreThanFourOnASideWrapRoundItsColours) {
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 5; ++i) players.push_back(Player("US", 232 + i));
    for (int i = 0; i < 5; ++i) players.push_back(Player("WM", 237 + i));
    AssignColourSlots(players, 5);
    const ColourTable table = BuildColourTable(5);
    EXPECT_EQ(PlayerColour(table, players[4]), PlayerColour(table, players[0]));
    EXPECT_EQ(PlayerColour(table, players[5]), (Rgb{255, 0, 0}));
    EXPECT_EQ(PlayerColour(table, players[9]), (Rgb{255, 0, 0}));
    // Even with ten players, every slot stays below 8.
    for (const PlayerRecord& p : players) EXPECT_LT(p.colourSlot, 8);
}

// A doctrine choice (length 18, Obtain Special Ability code of group C) by the given player byte.
std::string Doctrine(std::uint8_t playerByte, std::uint16_t id, std::uint8_t type = 97) {
    // The doctrine command is an 18-byte record whose type defaults to 97. Old-band cases pass 86
    // instead, and the band 9 case passes 98.
    return test::RawCommandBytes({.playerByte = playerByte, .length = 18, .type = type, .identifier = id});
}

// A single slot-check scenario. The commands are appended after 16 filler bytes to form the
// replay. `bytes` holds the expected playerBytes in the same order as `players`.
struct SlotCase {
    const char* name;
    std::vector<PlayerRecord> players;
    std::string commands;
    SlotCheckInput input;
    SlotDecision decision;
    std::vector<int> bytes;
};

TEST(SlotCheck, DecisionsAndTheirEffectOnPlayerBytes) {
    // The braced values read as band, operation and the two team sizes, here 1 and 1. band8_2v2
    // uses 2 and 2.
    const SlotCheckInput band8_1v1{8, kNoOperation, 1, 1};
    const SlotCheckInput band8_2v2{8, kNoOperation, 2, 2};
    // Example: in the first case the US player at byte 232 picks id 177. The expected decision is
    // Reverse, which swaps the two bytes to {233, 232}. SwapAlliedPair leaves the bytes unchanged
    // when only one ally exists. In the chat case, the chat-learned player keeps 234 while the
    // other three take the remaining bytes 235, 232 and 233. In the last case, player 232 sent no
    // doctrine command, so the decision comes from 233's choice of id 9.
    const SlotCase cases[] = {
        {"US choosing a WM doctrine: reverse", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 177), band8_1v1,
         SlotDecision::Reverse, {233, 232}},
        {"US choosing its own doctrine", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 9), band8_1v1,
         SlotDecision::NoChange, {232, 233}},
        {"US choosing a GB doctrine without a GB player", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 289),
         band8_1v1, SlotDecision::SwapAlliedPair, {232, 233}},
        {"2v2: US choosing a GB doctrine swaps US and GB",
         {Player("US", 232), Player("GB", 233), Player("WM", 234), Player("PE", 235)}, Doctrine(232, 289), band8_2v2,
         SlotDecision::SwapAlliedPair, {233, 232, 234, 235}},
        {"2v2: PE choosing a WM doctrine swaps WM and PE",
         {Player("US", 232), Player("GB", 233), Player("WM", 234), Player("PE", 235)}, Doctrine(235, 185), band8_2v2,
         SlotDecision::SwapAxisPair, {232, 233, 235, 234}},
        {"band 9's code 98 is not looked for", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 177, 98),
         {9, kNoOperation, 1, 1}, SlotDecision::NoChange, {232, 233}},
        {"Panzerkrieg never changes", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 177),
         {8, kPanzerkrieg, 1, 1}, SlotDecision::NoChange, {232, 233}},
        {"old bands reverse on 152", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 152, 86), {1, 0, 1, 1},
         SlotDecision::Reverse, {233, 232}},
        {"old bands keep other ids", {Player("US", 232), Player("WM", 233)}, Doctrine(232, 177, 86), {1, 0, 1, 1},
         SlotDecision::NoChange, {232, 233}},
        {"chat-learned players keep their bytes, the others take free ones",
         {Player("US", 234, true), Player("US", 233), Player("WM", 232), Player("WM", 235)}, Doctrine(233, 177),
         band8_2v2, SlotDecision::Reverse, {234, 235, 232, 233}},
        {"the first player without a doctrine is passed over", {Player("US", 232), Player("WM", 233)},
         Doctrine(233, 9), band8_1v1, SlotDecision::Reverse, {233, 232}},
    };
    for (const SlotCase& c : cases) {
        // The 16 bytes of 0x11 put the commands away from offset 0, as they would be after a
        // header.
        const Replay r{std::string(16, '\x11') + c.commands};
        // The same players vector is passed for every case. Only the returned decision and bytes
        // are checked, not the records.
        const SlotCheckResult result = RunSlotCheck(r, c.input, c.players);
        EXPECT_EQ(result.decision, c.decision) << c.name;
        EXPECT_EQ(result.playerBytes, c.bytes) << c.name;
    }
}

// Team lists split players into rows by side. The sideless player at index 4 appears in neither
// list, which leaves two rows per side.
TEST(TeamLists, RowsPerSideWithTheirPictures) {
    std::vector<PlayerRecord> players = {Player("US", 232), Player("WM", 233), Player("GB", 234), Player("PE", 235),
                                         Player("", 236)};
    // The GB player, at index 2, is marked as having the upgrade. Without a special operation, its
    // icon moves up by 6.
    players[2].upgradeMarker = true;
    players[0].doctrine = "Infantry Company";
    const TeamLists plain = BuildTeamLists(players, kNoOperation);
    ASSERT_EQ(plain.allies.size(), 2u);
    ASSERT_EQ(plain.axis.size(), 2u);
    // Without an operation, the icons are 0 for US, 1 for WM, 2 for GB and 3 for PE.
    EXPECT_EQ(plain.allies[0].iconIndex, 0);
    EXPECT_EQ(plain.allies[0].doctrine, "Infantry Company");
    EXPECT_EQ(plain.allies[1].iconIndex, 2 + 6);  // green gear for the unlocked upgrade
    EXPECT_EQ(plain.axis[0].iconIndex, 1);
    EXPECT_EQ(plain.axis[1].iconIndex, 3);
    // playerIndex is the position in the input vector. PE sits at index 3, even though it is the
    // second Axis row.
    EXPECT_EQ(plain.axis[1].playerIndex, 3);
    // Under kPanzerkrieg the icons differ: US shows 4 and WM shows 5. The GB upgrade adds nothing,
    // so GB stays at 2.
    const TeamLists panzerkrieg = BuildTeamLists(players, kPanzerkrieg);
    EXPECT_EQ(panzerkrieg.allies[0].iconIndex, 4);
    EXPECT_EQ(panzerkrieg.allies[1].iconIndex, 2);  // no gear outside ordinary matches
    EXPECT_EQ(panzerkrieg.axis[0].iconIndex, 5);
}

}  // namespace
}  // namespace tarnwick
