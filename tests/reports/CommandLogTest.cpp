// The Command Log scan on crafted commands: each classification row, counters, marks, move runs,
// the AI rules, odd identifiers and cut-off records; then the sorts.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "replay/MatchHeader.h"
#include "reports/CommandLog.h"
#include "reports/GameTime.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using test::CommandBytes;
using test::CommandPoint;
using test::CommandFields;
using test::PlayerEntryFields;
using test::TickMarkerBytes;

// The two bands the scan tests run with. The rows show their layouts differ: an attack move's
// point is at offset 11 in kOld and 14 in kNew.
constexpr VersionBand kOld = 2;
constexpr VersionBand kNew = 9;

// Names of our own so that the texts do not depend on the built-in rows.
IdTables TestTables(VersionBand band) {
    // The built-in data is extended with these rows for the given band only, then the tables are
    // built for that band with no operation.
    ExternalIdData data = InitExternalIdData();
    // positional 0 gives a plain line. 1 adds "at (x , y)" and a map mark when the command carries
    // a point. For abilities and unit commands, 2 gives no line but is still counted (rows
    // "AbilityOtherFlag", "UnitCommandOtherFlag").
    const struct { IdCategory category; std::uint16_t id; const char* name; std::uint8_t positional; } rows[] = {
        {IdCategory::Unit, 100, "Alpha Squad", 0},
        {IdCategory::Building, 101, "Depot", 0},
        {IdCategory::CommandTree, 102, "Tree One", 0},
        {IdCategory::CommandTree, 103, "Tree Two", 0},
        {IdCategory::Upgrade, 104, "Sights", 0},
        {IdCategory::Upgrade, 0x126, "Bunker Kit", 0},  // low byte 0x26: a bunker upgrade
        {IdCategory::SpecialAbility, 105, "Flare", 0},
        {IdCategory::SpecialAbility, 106, "Barrage", 1},
        {IdCategory::SpecialAbility, 107, "Odd Ability", 2},
        {IdCategory::UnitCommand, 108, "Sprint", 0},
        {IdCategory::UnitCommand, 109, "Smoke", 1},
        {IdCategory::UnitCommand, 110, "Odd Command", 2},
        {IdCategory::UnitCommand, 2816, "Upgrade Command", 0},
    };
    for (const auto& r : rows) AddExternalEntry(data, kNoOperation, band, r.category, {r.name, r.id, r.positional});
    return BuildIdTables(band, kNoOperation, data);
}

// World (10, -20) on a 400 x 200 map is (210 , 80); with margins 12 and 25 the pixel is (117, 130).
const std::vector<CommandPoint> kPointAt(int offset) { return {{offset, 10.0f, -20.0f}}; }
// The text adds half the extent to the world point: 10 + 200 = 210 and -20 + 100 = 80. A point
// read as 0 therefore shows as "(200 , 100)".
constexpr const char* kPointText = "(210 , 80)";
constexpr MapExtent kExtent{400, 200};
const MapEntry kMap{"Test Map", 12, 25};

// The type byte for a kind comes from the band's table, so the rows do not depend on each band's
// numbering.
std::uint8_t Code(VersionBand band, CommandKind kind) { return ChooseCommandCodeTable(band).Code(kind); }

// bodyStart is the length of the header alone. Adding it turns an offset within the body into a
// position in the whole replay.
struct Scene {
    Replay replay;
    Pos bodyStart = 0;
    std::vector<PlayerRecord> players;
    CommandLogScan scan;
};

// A synthetic header with the players, the body after it, and the scan over both.
Scene Scan(VersionBand band, const std::string& body, const std::vector<PlayerEntryFields>& entries = {{u"Able", 2, 6}},
           OperationKind operation = kNoOperation, std::optional<VersionBand> codeBand = std::nullopt) {
    test::ReplayBuilder builder;
    for (const PlayerEntryFields& fields : entries) builder.AddPlayer(fields);
    Scene scene;
    // The header is built once without a body to measure where the body will start, then again
    // with the body appended.
    scene.bodyStart = static_cast<Pos>(builder.Build().size());
    scene.replay.bytes = builder.Body(body).Build();
    Pos cursor = 0;
    // The players are read back by the same reader the analysis uses, so player bytes and kinds
    // come from the header bytes rather than from the test.
    scene.players = ReadPlayerEntries(scene.replay, band, cursor).players;
    const IdTables tables = TestTables(band);
    // codeBand lets a test pair one band's layout with another band's command codes; without it,
    // both come from band.
    const CommandCodeTable codes = ChooseCommandCodeTable(codeBand.value_or(band));
    const TickClock clock = MakeTickClock(scene.replay, band);
    // The scan sees everything the analysis would pass it, with the test tables, the 400 x 200
    // extent and the map margins 12 and 25.
    const CommandScanInput input{scene.replay, band, operation, tables, codes, clock, kExtent, kMap};
    scene.scan = RunCommandLogScan(input, scene.players);
    // As the analysis does: the records keep what the scan found.
    EXPECT_EQ(scene.scan.tallies.size(), scene.players.size());
    // The loop stops at the shorter of the two lists, so a size mismatch fails the check above
    // without reading past either end.
    for (std::size_t i = 0; i < scene.players.size() && i < scene.scan.tallies.size(); ++i) {
        scene.players[i].tally = scene.scan.tallies[i];
    }
    return scene;
}

// Works for any range of ints, such as counters, minutes or group sizes.
int Sum(const auto& values) { return std::accumulate(values.begin(), values.end(), 0); }
// For identifier counts the sum is of the count fields. This non-template overload is chosen over
// the generic one for this vector type.
int Sum(const std::vector<IdentifierCount>& counts) {
    int sum = 0;
    for (const IdentifierCount& counted : counts) sum += counted.count;
    return sum;
}

// The default entry is {u"Able", 2, 6}. The slots give player bytes 232 and 233 in order, and the
// header alone yields no commands, entries or marks.
TEST(CommandLogScan, HeaderAloneGivesNothingAndPlayerBytesFollowTheSlots) {
    const Scene scene = Scan(kNew, "", {{u"Able", 2, 6}, {u"Baker", 2, 4}});
    ASSERT_EQ(scene.players.size(), 2u);
    EXPECT_EQ(scene.players[0].playerByte, 232);
    EXPECT_EQ(scene.players[1].playerByte, 233);
    EXPECT_EQ(scene.scan.processed, 0);
    EXPECT_TRUE(scene.scan.entries.empty());
    EXPECT_TRUE(scene.scan.marks.empty());

    // With no players, a command in the body is not processed at all.
    const Scene none = Scan(kNew, CommandBytes({.type = 3, .identifier = 100}), {});
    EXPECT_EQ(none.scan.processed, 0);
    EXPECT_TRUE(none.scan.entries.empty());
}

// One classification row: a single command of the given type and fields in the given band, and
// everything the scan must produce for it.
struct RowCase {
    const char* name;
    VersionBand band;
    std::uint8_t type;
    CommandFields command;               // type filled from `type`
    const char* text;                  // nullptr: no line
    CommandClass commandClass;
    // The counters are checked by total as well, so a row that lists none also asserts that no
    // counter moved.
    std::vector<Counter> counters;     // each grows by 1, all others stay 0
    std::optional<std::pair<IdCounter, std::uint32_t>> idCount;
    // 1 when the command reaches the per-minute step; the marker puts it at 75 s, which is minute
    // index 1.
    int minutes;                       // commands-per-minute entries added (the log step ran)
    std::optional<MarkKind> markKind = std::nullopt;
    int markIdentifier = 0;
};

std::vector<RowCase> RowCases() {
    using K = CommandKind;
    using C = Counter;
    using I = IdCounter;
    // n and o give a kind's type byte in kNew and kOld; rows with a fixed number, such as 15 or
    // 200, bypass the tables.
    const auto n = [](K kind) { return Code(kNew, kind); };
    const auto o = [](K kind) { return Code(kOld, kind); };
    // Codes as the Command Log stores them.
    const auto CC = [](int code) { return CommandClassFromCode(code).value(); };
    // Attack commands are told apart by length: 17 or 20 attack a unit, 19 or 22 a building, 27 or
    // 30 the ground, 18 gives nothing, and identifier 0 gives nothing. A CallIn of length 54 is a
    // truck. Unit upgrades 88 (kNew) and 91 (kOld) count as unit command 2816. A global upgrade
    // whose low byte is 0x26 counts as a unit upgrade. In band 5, type 15 with length 19 takes the
    // low byte: 0x0169 gives 0x69 = 105, Flare.
    return {
        {"DirectFireTracking", kNew, n(K::DirectFireTracking), {.points = kPointAt(14)}, nullptr, CC(0), {}, {}, 0, MarkKind::DirectFireTracking, 0},
        {"AttackMoveNew", kNew, n(K::AttackMove), {.points = kPointAt(14)}, "orders unit to Attack Move to (210 , 80)", CC(1000), {C::AttackMove}, {}, 1, MarkKind::Movement, 0},
        {"AttackMoveOld", kOld, o(K::AttackMove), {.points = kPointAt(11)}, "orders unit to Attack Move to (210 , 80)", CC(1000), {C::AttackMove}, {}, 1, MarkKind::Movement, 0},
        {"Retreat", kNew, n(K::Retreat), {}, "retreats a squad", CC(10), {C::Retreat}, {}, 1},
        {"AttackUnit17", kNew, n(K::Attack), {.length = 17, .identifier = 5}, "orders unit to attack another unit", CC(1001), {C::AttackUnit}, {}, 1},
        {"AttackUnit20", kOld, o(K::Attack), {.length = 20, .identifier = 5}, "orders unit to attack another unit", CC(1001), {C::AttackUnit}, {}, 1},
        {"AttackBuilding19", kNew, n(K::Attack), {.length = 19, .identifier = 5}, "orders unit to attack a building", CC(1002), {C::AttackBuilding}, {}, 1},
        {"AttackBuilding22", kNew, n(K::Attack), {.length = 22, .identifier = 5}, "orders unit to attack a building", CC(1002), {C::AttackBuilding}, {}, 1},
        {"AttackGround27", kNew, n(K::Attack), {.length = 27, .identifier = 5}, "orders a unit to Attack Ground", CC(1003), {C::AttackGround}, {}, 1},
        {"AttackGround30", kNew, n(K::Attack), {.length = 30, .identifier = 5}, "orders a unit to Attack Ground", CC(1003), {C::AttackGround}, {}, 1},
        {"AttackOtherLength", kNew, n(K::Attack), {.length = 18, .identifier = 5}, nullptr, CC(0), {}, {}, 0},
        {"AttackIdentifierZero", kNew, n(K::Attack), {.length = 17, .identifier = 0}, nullptr, CC(0), {}, {}, 0},
        {"Produce", kNew, n(K::Produce), {.identifier = 100}, "starts producing Alpha Squad", CC(1), {C::Production}, {{I::UnitsProduced, 100}}, 1},
        {"CallInOtherLength", kNew, n(K::CallIn), {.length = 20, .identifier = 100}, "starts producing Alpha Squad", CC(1), {C::Production}, {{I::UnitsProduced, 100}}, 1},
        {"CallInTruck", kNew, n(K::CallIn), {.length = 54, .identifier = 100}, "calls in Field Support Truck", CC(1), {C::Production}, {{I::UnitsProduced, 100}}, 1},
        {"UnitUpgrade", kNew, n(K::UnitUpgrade), {.identifier = 104}, "researches unit upgrade Sights", CC(5), {C::UnitUpgrades}, {{I::UnitUpgrades, 104}}, 1},
        {"UnitUpgrade88IsACommand", kNew, n(K::UnitUpgrade), {.identifier = 88}, "issues command: Upgrade Command", CC(13), {C::UnitCommands}, {{I::UnitCommands, 2816}}, 1},
        {"UnitUpgrade91IsACommand", kOld, o(K::UnitUpgrade), {.identifier = 91}, "issues command: Upgrade Command", CC(13), {C::UnitCommands}, {{I::UnitCommands, 2816}}, 1},
        {"GlobalUpgrade", kNew, n(K::GlobalUpgrade), {.identifier = 104}, "researches global upgrade Sights", CC(11), {C::GlobalUpgrades}, {{I::GlobalUpgrades, 104}}, 1},
        {"BunkerUpgrade", kNew, n(K::GlobalUpgrade), {.identifier = 0x126}, "researches bunker upgrade Bunker Kit", CC(5), {C::UnitUpgrades}, {{I::UnitUpgrades, 0x126}}, 1},
        {"Capture", kNew, n(K::Capture), {}, "orders unit to capture a point", CC(12), {C::Capture}, {}, 1},
        {"Reinforce", kOld, o(K::Reinforce), {}, "reinforces 1 soldier", CC(2), {C::Reinforce}, {}, 1},
        {"Build", kNew, n(K::Build), {.identifier = 101, .points = kPointAt(26)}, "gives order to build Depot at (210 , 80)", CC(3), {C::Buildings}, {{I::BuildingsBuilt, 101}}, 1, MarkKind::Building, 101},
        {"BuildOld", kOld, o(K::Build), {.identifier = 101, .points = kPointAt(26)}, "gives order to build Depot at (210 , 80)", CC(3), {C::Buildings}, {{I::BuildingsBuilt, 101}}, 1, MarkKind::Building, 101},
        {"LayDefenses", kNew, n(K::LayDefenses), {.identifier = 101, .points = {{14, 10.0f, -20.0f}, {26, -50.5f, 3.0f}}},
         "gives order to lay down some Depot from (210 , 80) to (149 , 103)", CC(4), {C::Defenses}, {{I::DefensesBuilt, 101}}, 1, MarkKind::Defenses, 101},
        {"HelpConstruct", kNew, n(K::HelpConstruct), {}, "orders unit to help with construction", CC(1004), {}, {}, 1},
        {"AbilityPlain", kNew, n(K::UseSpecialAbility), {.identifier = 105}, "uses special ability: Flare", CC(8), {C::AbilitiesUsed}, {{I::AbilitiesUsed, 105}}, 1},
        {"AbilityAtNew", kNew, n(K::UseSpecialAbility), {.identifier = 106, .points = kPointAt(20)}, "uses special ability: Barrage at (210 , 80)", CC(8), {C::AbilitiesUsed}, {{I::AbilitiesUsed, 106}}, 1, MarkKind::SpecialAbility, 106},
        {"AbilityAtOld", kOld, o(K::UseSpecialAbility), {.identifier = 106, .points = kPointAt(17)}, "uses special ability: Barrage at (210 , 80)", CC(8), {C::AbilitiesUsed}, {{I::AbilitiesUsed, 106}}, 1, MarkKind::SpecialAbility, 106},
        {"AbilityOtherFlag", kNew, n(K::UseSpecialAbility), {.identifier = 107}, nullptr, CC(0), {C::AbilitiesUsed}, {{I::AbilitiesUsed, 107}}, 1},
        // Older bands: type 15 with length 19 names the ability by its low byte.
        {"AbilityByLowByte", 5, 15, {.length = 19, .identifier = 0x0169}, "uses special ability: Flare", CC(8), {C::AbilitiesUsed}, {{I::AbilitiesUsed, 105}}, 1},
        {"AbilityByLowByteNotFromBand6", 6, 15, {.length = 19, .identifier = 0x0169}, nullptr, CC(0), {}, {}, 0},
        {"RepairBuilding", kNew, n(K::UnitCommand), {.identifier = 3}, "gives order to repair a building", CC(9), {C::RepairBuilding}, {}, 1},
        {"RepairVehicle", kNew, n(K::UnitCommand), {.identifier = 4}, "gives order to repair a vehicle", CC(9), {C::RepairVehicle}, {}, 1},
        {"RepairUnknown", kNew, n(K::UnitCommandSecond), {.identifier = 0x61}, "gives order to repair a vehicle/building", CC(9), {C::RepairUnknown}, {}, 1},
        {"RepairByByte8", kOld, o(K::UnitCommand), {.identifier = 108, .byte8 = 0x20}, "gives order to repair a vehicle/building", CC(9), {C::RepairUnknown}, {}, 1},
        {"RepairBuildingAndByte8", kNew, n(K::UnitCommand), {.identifier = 3, .byte8 = 0x20}, "gives order to repair a vehicle/building", CC(9), {C::RepairBuilding, C::RepairUnknown}, {}, 1},
        {"UnitCommandPlain", kNew, n(K::UnitCommand), {.identifier = 108}, "issues command: Sprint", CC(13), {C::UnitCommands}, {{I::UnitCommands, 108}}, 1},
        {"UnitCommandAtNew", kNew, n(K::UnitCommand), {.identifier = 109, .byte16 = 2, .points = kPointAt(20)}, "issues command: Smoke at (210 , 80)", CC(13), {C::UnitCommands}, {{I::UnitCommands, 109}}, 1, MarkKind::UnitCommand, 109},
        {"UnitCommandAtOld", kOld, o(K::UnitCommand), {.identifier = 109, .byte16 = 2, .points = kPointAt(17)}, "issues command: Smoke at (210 , 80)", CC(13), {C::UnitCommands}, {{I::UnitCommands, 109}}, 1, MarkKind::UnitCommand, 109},
        {"UnitCommandTargetNotAPlace", kNew, n(K::UnitCommand), {.identifier = 109, .byte16 = 1, .points = kPointAt(20)}, "issues command: Smoke", CC(13), {C::UnitCommands}, {{I::UnitCommands, 109}}, 1},
        {"UnitCommandOtherFlag", kNew, n(K::UnitCommandSecond), {.identifier = 110}, nullptr, CC(0), {C::UnitCommands}, {{I::UnitCommands, 110}}, 1},
        {"Halt", kNew, n(K::Halt), {}, "orders unit to stop", CC(1005), {C::Halt}, {}, 1},
        {"FireAtWill", kNew, n(K::FireMode), {.identifier = 0x300}, "issues command: Fire at Will", CC(1006), {C::UnitCommands}, {{I::UnitCommands, 511}}, 1},
        {"HoldFire", kNew, n(K::FireMode), {.identifier = 1}, "issues command: Hold Fire", CC(1007), {C::UnitCommands}, {{I::UnitCommands, 510}}, 1},
        {"FireModeOther", kNew, n(K::FireMode), {.identifier = 2}, nullptr, CC(0), {}, {}, 0},
        {"PlaceDemolitions", kNew, n(K::PlaceDemolitions), {}, "gives order to place Demolitions", CC(1008), {C::UnitCommands}, {{I::UnitCommands, 508}}, 1},
        {"DetonateDemolitions", kNew, n(K::DetonateDemolitions), {}, "detonates Demolitions", CC(1009), {C::UnitCommands}, {{I::UnitCommands, 509}}, 1},
        {"Enter", kNew, n(K::Enter), {}, "orders unit(s) to enter a building / vehicle", CC(1010), {C::Enter}, {}, 1},
        {"ExitVehicleAll", kNew, n(K::ExitVehicle), {.length = 13}, "orders all units inside a vehicle to exit", CC(1013), {C::ExitVehicleAll}, {}, 1},
        {"ExitVehicleOne", kNew, n(K::ExitVehicle), {.length = 17}, "orders a unit to exit a vehicle", CC(1014), {C::ExitVehicleOne}, {}, 1},
        {"ExitVehicleMoveNew", kNew, n(K::ExitVehicle), {.length = 36, .points = kPointAt(14)}, "orders a unit to exit a vehicle and move to (210 , 80)", CC(1015), {C::ExitVehicleOne}, {}, 1, MarkKind::Movement, 0},
        {"ExitVehicleMoveOld", kOld, o(K::ExitVehicle), {.length = 30, .points = kPointAt(11)}, "orders a unit to exit a vehicle and move to (210 , 80)", CC(1015), {C::ExitVehicleOne}, {}, 1, MarkKind::Movement, 0},
        {"ExitVehicleOtherLength", kNew, n(K::ExitVehicle), {.length = 31}, nullptr, CC(0), {}, {}, 0},
        {"ExitBuildingAll", kOld, o(K::ExitBuilding), {.length = 13}, "orders all units inside a building to exit", CC(1016), {C::ExitBuildingAll}, {}, 1},
        {"ExitBuildingOne", kNew, n(K::ExitBuilding), {.length = 20}, "orders a unit to exit a building", CC(1017), {C::ExitBuildingOne}, {}, 1},
        {"ExitBuildingMove", kNew, n(K::ExitBuilding), {.length = 30, .points = kPointAt(14)}, "orders a unit to exit a building and move to (210 , 80)", CC(1018), {C::ExitBuildingOne}, {}, 1, MarkKind::Movement, 0},
        {"RallyPointNew", kNew, n(K::SetRallyPoint), {.points = kPointAt(14)}, "sets rally point to (210 , 80)", CC(1019), {C::RallyPoint}, {}, 1, MarkKind::RallyPoint, 0},
        {"RallyPointOld", kOld, o(K::SetRallyPoint), {.points = kPointAt(11)}, "sets rally point to (210 , 80)", CC(1019), {C::RallyPoint}, {}, 1, MarkKind::RallyPoint, 0},
        {"CancelProduction", kNew, n(K::CancelProduction), {}, "cancels unit production", CC(1020), {C::CancelProduction}, {}, 1},
        {"CancelConstruction", kOld, o(K::CancelConstruction), {}, "cancels construction", CC(1021), {C::CancelConstruction}, {}, 1},
        {"DirectFire", kNew, n(K::DirectFire), {}, "gives tank order to Direct-Fire a round", CC(1022), {C::DirectFire}, {}, 1},
        {"NoRow", kNew, 200, {}, nullptr, CC(0), {}, {}, 0},
    };
}

TEST(CommandLogScan, EachClassificationRow) {
    for (RowCase c : RowCases()) {
        SCOPED_TRACE(c.name);
        // c is a copy, so setting its type leaves the table of rows untouched.
        c.command.type = c.type;
        // The tick marker at 75 s comes first so that the command has a time to look up.
        const std::string marker = TickMarkerBytes(c.band, 75);
        const Scene scene = Scan(c.band, marker + CommandBytes(c.command));
        const PlayerRecord& player = scene.players.at(0);
        // Entry positions point 4 bytes past the start of the command's bytes, counted from the
        // start of the whole replay.
        const Pos p = scene.bodyStart + static_cast<Pos>(marker.size()) + 4;
        EXPECT_EQ(scene.scan.processed, 1);
        // Each case's single command is always counted as found, whether or not it gives a line.
        EXPECT_EQ(player.tally.commandsFound, 1);
        EXPECT_EQ(scene.scan.entries.size(), c.text != nullptr ? 1u : 0u);
        // The size check above is an EXPECT and does not stop the test, so this guard keeps a
        // wrong count from indexing an empty list.
        if (c.text != nullptr && scene.scan.entries.size() == 1) {
            const LogEntry& e = scene.scan.entries[0];
            EXPECT_EQ(e.text, c.text);
            EXPECT_EQ(e.commandClass, c.commandClass);
            EXPECT_EQ(e.seconds, 75);
            EXPECT_EQ(e.position, p);
            EXPECT_EQ(e.side, Side::Allies);
            EXPECT_EQ(e.playerName, u"Able");
            EXPECT_EQ(e.playerNumber, 1);
        }
        for (Counter counter : c.counters) EXPECT_EQ(player.Count(counter), 1) << static_cast<int>(counter);
        EXPECT_EQ(Sum(player.tally.counters), static_cast<int>(c.counters.size()));
        EXPECT_EQ(Sum(player.tally.idCounts), c.idCount ? 1 : 0);
        if (c.idCount) {
            EXPECT_EQ(player.IdCount(c.idCount->first, c.idCount->second), 1);
        }
        EXPECT_EQ(Sum(player.tally.commandsPerMinute), c.minutes);
        // 75 s falls in minute index 1, so that one slot must hold every minute the command added.
        EXPECT_EQ(player.tally.commandsPerMinute[1], c.minutes);
        EXPECT_EQ(scene.scan.marks.size(), c.markKind ? 1u : 0u);
        if (c.markKind && scene.scan.marks.size() == 1) {
            const MapMark& m = scene.scan.marks[0];
            EXPECT_EQ(m.kind, *c.markKind);
            EXPECT_EQ(m.identifier, c.markIdentifier);
            EXPECT_EQ(m.timeSeconds, 75);
            EXPECT_EQ(m.playerIndex, 0);
            // With the margins 12 and 25, world (10, -20) lands on pixel (117, 130) for every
            // mark.
            EXPECT_EQ(m.x, 117);
            EXPECT_EQ(m.y, 130);
            // Pixels of the second point: world (149, 103) on the 400 x 200 map.
            EXPECT_EQ(m.x2, c.markKind == MarkKind::Defenses ? 86 : 0);
            EXPECT_EQ(m.y2, c.markKind == MarkKind::Defenses ? 109 : 0);
        }
    }
}

TEST(CommandLogScan, CallInIsReadInTheNewLayoutOnly) {
    // The old layout with the new codes: the Call In code matches no row.
    const std::string command = CommandBytes({.type = Code(kNew, CommandKind::CallIn), .length = 54, .identifier = 100});
    // The kOld layout is paired with the kNew codes. The command is found but gives no line and no
    // call-in count, so a CallIn is only read in the kNew layout.
    const Scene old = Scan(kOld, command, {{u"Able", 2, 6}}, kNoOperation, kNew);
    EXPECT_EQ(old.players[0].tally.commandsFound, 1);
    EXPECT_TRUE(old.scan.entries.empty());
    EXPECT_EQ(old.players[0].tally.callInCount, 0);
    // Both call-ins have length 54 and the same identifier. The first names the Field Support
    // Truck and the second the Armor Command Truck, so the name follows the order of the call-ins,
    // not the identifier.
    const Scene current = Scan(kNew, command + CommandBytes({.type = Code(kNew, CommandKind::CallIn), .length = 54,
                                                             .sequence = 2, .identifier = 100}));
    ASSERT_EQ(current.scan.entries.size(), 2u);
    EXPECT_EQ(current.scan.entries[0].text, "calls in Field Support Truck");
    EXPECT_EQ(current.scan.entries[1].text, "calls in Armor Command Truck");
    // The entry also keeps its verb and name apart from the joined text.
    EXPECT_EQ(current.scan.entries[1].ownWords.verb, "calls in");
    EXPECT_EQ(current.scan.entries[1].ownWords.name, "Armor Command Truck");
    EXPECT_EQ(current.players[0].tally.callInCount, 2);
}

TEST(CommandLogScan, FirstObtainedAbilityIsTheDoctrine) {
    // Two obtain commands with rising sequences. Only the first becomes the doctrine choice; the
    // second is an ordinary obtained ability.
    const std::uint8_t obtain = Code(kNew, CommandKind::ObtainSpecialAbility);
    const Scene scene = Scan(kNew, CommandBytes({.type = obtain, .sequence = 1, .identifier = 102}) +
                                       CommandBytes({.type = obtain, .sequence = 2, .identifier = 103}));
    const PlayerRecord& player = scene.players[0];
    ASSERT_EQ(scene.scan.entries.size(), 2u);
    EXPECT_EQ(scene.scan.entries[0].text, "chooses Tree One");
    EXPECT_EQ(scene.scan.entries[0].commandClass, CommandClass::DoctrineChoice);
    EXPECT_EQ(scene.scan.entries[1].text, "obtains special ability: Tree Two");
    EXPECT_EQ(scene.scan.entries[1].commandClass, CommandClass::AbilityObtained);
    EXPECT_EQ(player.tally.doctrineChoice, "Tree One");
    // obtainCount includes the doctrine choice, but the AbilitiesObtained counters only count the
    // second command: identifier 102 is 0 and 103 is 1.
    EXPECT_EQ(player.tally.obtainCount, 2);
    EXPECT_EQ(player.Count(Counter::AbilitiesObtained), 1);
    EXPECT_EQ(player.IdCount(IdCounter::AbilitiesObtained, 102), 0);
    EXPECT_EQ(player.IdCount(IdCounter::AbilitiesObtained, 103), 1);
}

TEST(CommandLogScan, InAssaultTheProducedUnitIsTheDoctrine) {
    const std::string produce = CommandBytes({.type = 3, .identifier = 100});
    // In kAssault the name of the produced unit becomes the doctrine choice; in kStonewall the
    // same command leaves it empty.
    EXPECT_EQ(Scan(kNew, produce, {{u"Able", 2, 6}}, kAssault).players[0].tally.doctrineChoice, "Alpha Squad");
    EXPECT_EQ(Scan(kNew, produce, {{u"Able", 2, 6}}, kStonewall).players[0].tally.doctrineChoice, "");
}

TEST(CommandLogScan, MoveRunsAreCountedAndFinishedAcrossPlayers) {
    // Both layouts are checked: moves are 27 bytes with the point at 11 in kOld, and 34 bytes with
    // the point at 14 in kNew.
    for (const VersionBand band : {kOld, kNew}) {
        SCOPED_TRACE(static_cast<int>(band));
        const int moveSize = band == kOld ? 27 : 34;
        const auto move = [&](std::uint8_t playerByte) {
            return CommandBytes({.type = Code(band, CommandKind::Move), .playerByte = playerByte,
                                 .points = kPointAt(band == kOld ? 11 : 14), .size = moveSize});
        };
        // Five filler bytes between moves break a run, since the moves are then no longer next to
        // each other.
        const std::string gap(5, '\x11');
        // Player 1: a run of three, a lone move, then an open run of two. Player 2's first move
        // directly follows player 1's last one, which the shared last-move position joins up.
        const std::string body = TickMarkerBytes(band, 130) + move(232) + move(232) + move(232) + gap + move(232) +
                                 gap + move(232) + move(232) + move(233) + gap + move(233);
        const Scene scene = Scan(band, body, {{u"Able", 2, 6}, {u"Baker", 2, 4}});
        const PlayerRecord& able = scene.players[0];
        // Able makes 6 moves. The runs of 3 and 2 give 5 grouped moves, and the lone move is not
        // grouped. Only the run of 3 has finished by the end.
        EXPECT_EQ(able.Count(Counter::Moves), 6);
        EXPECT_EQ(able.Count(Counter::GroupedMoves), 5);
        EXPECT_EQ(able.tally.finishedGroupsBySize[3], 1);
        EXPECT_EQ(Sum(able.tally.finishedGroupsBySize), 1) << "the open run of two is not finished";
        // All six of Able's moves fall at 130 s, minute index 2.
        EXPECT_EQ(able.tally.commandsPerMinute[2], 6);
        const PlayerRecord& baker = scene.players[1];
        // Baker's two moves are both grouped and end as one finished group of 2, because the
        // last-move position is shared with Able's run.
        EXPECT_EQ(baker.Count(Counter::Moves), 2);
        EXPECT_EQ(baker.Count(Counter::GroupedMoves), 2);
        EXPECT_EQ(baker.tally.finishedGroupsBySize[2], 1);
        EXPECT_TRUE(scene.scan.entries.empty());
        // Every move makes a Movement mark at the marker's time, 8 in all, and none makes a log
        // line. The last mark belongs to Baker, index 1.
        ASSERT_EQ(scene.scan.marks.size(), 8u);
        for (const MapMark& m : scene.scan.marks) {
            EXPECT_EQ(m.kind, MarkKind::Movement);
            EXPECT_EQ(m.timeSeconds, 130);
            EXPECT_EQ(m.x, 117);
            EXPECT_EQ(m.y, 130);
        }
        EXPECT_EQ(scene.scan.marks.back().playerIndex, 1);
    }
}

TEST(CommandLogScan, FallingSequenceIsAnAiTakeoverInTheNewLayoutOnly) {
    for (const VersionBand band : {kOld, kNew}) {
        SCOPED_TRACE(static_cast<int>(band));
        const std::uint8_t attackMove = Code(band, CommandKind::AttackMove);
        const int at = band == kOld ? 11 : 14;
        std::string body = TickMarkerBytes(band, 10);
        std::vector<Pos> positions;
        // The sequences fall from 6 to 3 at the third command; that command is where the takeover
        // is expected.
        for (const std::uint16_t sequence : {5, 6, 3, 7}) {
            // Positions are recorded before each command is appended, plus 4 to match where entry
            // positions point.
            positions.push_back(static_cast<Pos>(body.size()) + 4);
            body += CommandBytes({.type = attackMove, .sequence = sequence, .points = kPointAt(at)});
        }
        const Scene scene = Scan(band, body, {{u"Able", 2, 6}, {u"Baker", 2, 4}});
        const PlayerRecord& able = scene.players[0];
        const auto& entries = scene.scan.entries;
        // In kOld a falling sequence means nothing: all 4 commands are found, logged and marked.
        if (band == kOld) {
            EXPECT_EQ(able.tally.aiTakeoverPosition, 0);
            EXPECT_EQ(able.tally.commandsFound, 4);
            EXPECT_EQ(entries.size(), 4u);
            EXPECT_EQ(scene.scan.marks.size(), 4u);
            continue;
        }
        // The takeover position is the third command's position in the whole replay, and output
        // from this player stops there: the fourth command is not found.
        EXPECT_EQ(able.tally.aiTakeoverPosition, scene.bodyStart + positions[2]);
        EXPECT_EQ(able.tally.commandsFound, 3);
        // Three attack moves are counted even though the third becomes the takeover line rather
        // than a command line.
        EXPECT_EQ(able.Count(Counter::AttackMove), 3) << "the takeover command is still counted";
        EXPECT_EQ(able.tally.commandsPerMinute[0], 3);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[2].text, "[ >>> AI takeover detected, ceasing output from this player. ]");
        EXPECT_EQ(entries[2].commandClass, CommandClass::AiTakeover);
        EXPECT_EQ(entries[2].position, able.tally.aiTakeoverPosition);
        // Only the first two commands keep their marks; the takeover command's mark is not kept.
        EXPECT_EQ(scene.scan.marks.size(), 2u) << "the takeover command's mark is dropped";
    }
}

TEST(CommandLogScan, AiPlayersGetNoLinesAndTheirMarksTakeTheLastLookedUpTime) {
    const std::uint8_t attackMove = Code(kNew, CommandKind::AttackMove);
    const std::uint8_t move = Code(kNew, CommandKind::Move);
    // Sequences fall throughout: no takeover is looked for in " AI" players.
    const std::string body = TickMarkerBytes(kNew, 75) +
                             CommandBytes({.type = attackMove, .sequence = 9, .points = kPointAt(14)}) +
                             CommandBytes({.type = 3, .sequence = 8, .identifier = 100}) +
                             CommandBytes({.type = move, .sequence = 7, .points = kPointAt(14)}) +
                             TickMarkerBytes(kNew, 130) +
                             CommandBytes({.type = attackMove, .sequence = 6, .points = kPointAt(14)});
    // A player entry of kind 3 reads back as a remote AI.
    const Scene scene = Scan(kNew, body, {{u"Computer", 3, 6}});
    const PlayerRecord& ai = scene.players[0];
    EXPECT_EQ(ai.kindText, "remote AI");
    // All four commands are found and counted by type, but none produces a log line.
    EXPECT_EQ(ai.tally.commandsFound, 4);
    EXPECT_EQ(ai.tally.aiTakeoverPosition, 0);
    EXPECT_EQ(ai.Count(Counter::Production), 1);
    EXPECT_EQ(ai.Count(Counter::AttackMove), 2);
    EXPECT_TRUE(scene.scan.entries.empty());
    // Only the move adds to the per-minute counts, so only the move looks up the time.
    EXPECT_EQ(Sum(ai.tally.commandsPerMinute), 1) << "only the move counts its minute";
    EXPECT_EQ(ai.tally.commandsPerMinute[1], 1);
    ASSERT_EQ(scene.scan.marks.size(), 3u);
    // An AI's marks take the last time looked up: 0 before the move, then 75 from the move, even
    // after the 130 s marker.
    EXPECT_EQ(scene.scan.marks[0].timeSeconds, 0) << "no time looked up yet";
    EXPECT_EQ(scene.scan.marks[1].timeSeconds, 75) << "the move";
    EXPECT_EQ(scene.scan.marks[2].timeSeconds, 75) << "the move's time, not the later marker's";
}

TEST(CommandLogScan, IdentifiersOutsideTheTablesHaveNoNameAndCountNowhere) {
    // 3100 and 0xFFFF are past the identifier tables, so their names are empty and leave a double
    // space in the text.
    const Scene scene = Scan(kNew, CommandBytes({.type = 3, .identifier = 3100}) +
                                       CommandBytes({.type = Code(kNew, CommandKind::Build), .sequence = 2,
                                                     .identifier = 0xFFFF, .points = kPointAt(26)}));
    ASSERT_EQ(scene.scan.entries.size(), 2u);
    EXPECT_EQ(scene.scan.entries[0].text, "starts producing ");
    EXPECT_EQ(scene.scan.entries[1].text, "gives order to build  at (210 , 80)");
    // The type counter still grows, but no identifier count is kept for either command.
    EXPECT_EQ(scene.players[0].Count(Counter::Production), 1);
    EXPECT_EQ(Sum(scene.players[0].tally.idCounts), 0);
    ASSERT_EQ(scene.scan.marks.size(), 1u);
    // The mark keeps the raw identifier, not one clamped to the tables.
    EXPECT_EQ(scene.scan.marks[0].identifier, 0xFFFF);
}

TEST(CommandLogScan, CommandCutOffAtTheEndReadsZeros) {
    const std::uint8_t build = Code(kNew, CommandKind::Build);
    // The tables are built here only to look up the name that identifier 0 gets.
    const IdTables tables = TestTables(kNew);
    // Cut after the identifier: the position reads as 0, the middle of the map.
    const Scene positionCut = Scan(kNew, CommandBytes({.type = build, .identifier = 101, .points = kPointAt(26), .size = 16}));
    ASSERT_EQ(positionCut.scan.entries.size(), 1u);
    EXPECT_EQ(positionCut.scan.entries[0].text, "gives order to build Depot at (200 , 100)");
    // Cut inside the identifier: it is taken as 0.
    const Scene identifierCut = Scan(kNew, CommandBytes({.type = build, .identifier = 101, .size = 15}));
    ASSERT_EQ(identifierCut.scan.entries.size(), 1u);
    EXPECT_EQ(identifierCut.scan.entries[0].text,
              "gives order to build " + NarrowText(LookupIdName(tables, IdCategory::Building, 0)) + " at (200 , 100)");
    EXPECT_EQ(identifierCut.players[0].IdCount(IdCounter::BuildingsBuilt, 0), 1);
}

TEST(CommandLogScan, SortsKeepEqualKeysInOrder) {
    std::vector<LogEntry> entries = {{.position = 30, .text = "c"}, {.position = 10, .text = "a"},
                                     {.position = 30, .text = "d"}, {.position = 20, .text = "b"}};
    // Entries sort by position and entries with equal positions keep their order, so "c" stays
    // before "d" at 30.
    SortLogEntries(entries);
    NarrowText texts;
    for (const LogEntry& e : entries) texts += e.text;
    EXPECT_EQ(texts, "abcd");
    // Several cycles of the permutation, and entries already in place.
    std::vector<LogEntry> shuffled;
    // Each entry's position is its own letter's code, so sorting by position must spell the
    // alphabet from any starting order.
    for (const char c : std::string("gdbafec")) shuffled.push_back({.position = c, .text = NarrowText(1, c)});
    SortLogEntries(shuffled);
    texts.clear();
    for (const LogEntry& e : shuffled) texts += e.text;
    EXPECT_EQ(texts, "abcdefg");
    std::vector<MapMark> marks = {{.timeSeconds = 9, .identifier = 3}, {.timeSeconds = 1, .identifier = 1},
                                  {.timeSeconds = 9, .identifier = 4}, {.timeSeconds = 5, .identifier = 2}};
    // Marks sort by time and equal times keep their order: identifier 3 stays before 4 at 9 s.
    SortMapMarks(marks);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[static_cast<std::size_t>(i)].identifier, i + 1);
}

// The scratch hands each player only what was counted since the previous player, sorted, and
// nothing for identifiers past the limit.
TEST(IdCountScratch, HandsOverSortedCountsAndStartsCleanForTheNextPlayer) {
    using I = IdCounter;
    // Identifiers counted into the scratch between two Take calls, and the list Take must return.
    struct Case {
        const char* name;
        std::vector<std::pair<I, std::uint32_t>> counted;
        std::vector<IdentifierCount> expected;
    } cases[] = {
        {"nothing", {}, {}},
        {"one", {{I::UnitsProduced, 10}}, {{I::UnitsProduced, 10, 1}}},
        {"repeats and order",
         {{I::UnitCommands, 7}, {I::UnitsProduced, 3071}, {I::UnitCommands, 7}, {I::UnitsProduced, 0}, {I::BuildingsBuilt, 5}},
         {{I::UnitsProduced, 0, 1}, {I::UnitsProduced, 3071, 1}, {I::BuildingsBuilt, 5, 1}, {I::UnitCommands, 7, 2}}},
        {"past the limit", {{I::GlobalUpgrades, 3072}, {I::GlobalUpgrades, 65535}, {I::GlobalUpgrades, 0xFFFFFFFFu}}, {}},
        {"same again", {{I::UnitCommands, 7}}, {{I::UnitCommands, 7, 1}}},
    };
    // One scratch is reused across all cases, so each case also checks that nothing is left over
    // from the case before.
    IdCountScratch scratch;  // one for all cases, like one scan for all players
    for (const Case& c : cases) {
        for (const auto& [counter, identifier] : c.counted) scratch.Count(counter, identifier);
        const std::vector<IdentifierCount> taken = scratch.Take();
        ASSERT_EQ(taken.size(), c.expected.size()) << c.name;
        CommandTally tally;
        // The taken list is placed in a tally so that the tally lookups can be checked against it.
        tally.idCounts = taken;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].counter, c.expected[i].counter) << c.name;
            EXPECT_EQ(taken[i].identifier, c.expected[i].identifier) << c.name;
            EXPECT_EQ(taken[i].count, c.expected[i].count) << c.name;
            EXPECT_EQ(tally.IdCount(taken[i].counter, taken[i].identifier), taken[i].count) << c.name;
        }
        // Identifiers never counted, including one past the limit, look up as 0.
        EXPECT_EQ(tally.IdCount(I::UnitCommands, 8), 0) << c.name;
        EXPECT_EQ(tally.IdCount(I::UnitCommands, 0xFFFFFFFFu), 0) << c.name;
        for (const IdCounter counter : {I::UnitsProduced, I::UnitCommands}) {
            // IdCounts returns only the entries of the counter asked for.
            const auto list = tally.IdCounts(counter);
            for (const IdentifierCount& counted : list) EXPECT_EQ(counted.counter, counter) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarnwick
