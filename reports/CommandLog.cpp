// The Command Log scan: every accepted command of every player is classified, counted, described
// and, when it carries a place, marked on the map. Also the sorts and the filtered view text.
#include "reports/CommandLog.h"

#include <algorithm>
#include <optional>
#include <string>

#include "replay/VisibleText.h"
#include "reports/GameTime.h"
#include "reports/PositionDecoding.h"
#include "reports/SideColours.h"

namespace tarnwick {
namespace {

using K = CommandKind;

// What one classified command leaves for the log step.
struct Description {
    NarrowText text;  // empty: the minute is counted but no line is written
    CommandClass commandClass = CommandClass::AiTakeover;
    std::optional<MarkKind> markKind;
    std::uint32_t markIdentifier = 0;
    DescribedPosition where;
};

using CC = CommandClass;
using MK = MarkKind;

// Lasts for the whole scan: move runs continue across players, and marks of " AI" players take
// the time most recently looked up by anyone.
// Most lines have no place on the map.
Description Line(NarrowText text, CommandClass commandClass) {
    Description d;
    d.text = std::move(text);
    d.commandClass = commandClass;
    return d;
}

struct ScanState {
    Pos lastMovePosition = kNotFound;
    int lastSeconds = 0;
};

struct PlayerScanState {
    int moveRun = 0;
    std::uint16_t previousSequence = 0;
};

class Classifier {
public:
    Classifier(const CommandScanInput& input, const CommandRecord& command, CommandTally& player)
        : in_(input), c_(command), player_(player), newLayout_(UsesNewLayout(input.detectedBand)),
          a_(command.identifier), low_(static_cast<std::uint8_t>(command.identifier & 0xFF)) {}

    // Rows 3 to 29 in their order; nothing when the command has no log step.
    std::optional<Description> Classify() {
        const CommandCodeTable& t = in_.codes;
        const std::uint8_t type = c_.type;
        if (t.Is(K::AttackMove, type)) {
            Count(Counter::AttackMove);
            return WithPoint("orders unit to Attack Move to ", CC::AttackMove, Shifted(11), MK::Movement);
        }
        if (t.Is(K::Retreat, type)) return Counted(Counter::Retreat, "retreats a squad", CC::Retreat);
        if (t.Is(K::Attack, type) && a_ != 0) return Attack();
        if (t.Is(K::Produce, type)) return Produce();
        if (newLayout_ && t.Is(K::CallIn, type)) return CallIn();
        if (t.Is(K::UnitUpgrade, type)) return UnitUpgrade();
        if (t.Is(K::GlobalUpgrade, type)) return GlobalUpgrade();
        if (t.Is(K::Capture, type)) return Counted(Counter::Capture, "orders unit to capture a point", CC::Capture);
        if (t.Is(K::Reinforce, type)) return Counted(Counter::Reinforce, "reinforces 1 soldier", CC::Reinforce);
        if (t.Is(K::ObtainSpecialAbility, type)) return Obtain();
        if (t.Is(K::Build, type)) {
            Count(Counter::Buildings);
            player_.CountId(IdCounter::BuildingsBuilt, a_);
            return WithPoint("gives order to build " + Name(IdCategory::Building, a_) + " at ", CC::Building, 26, MK::Building, a_);
        }
        if (t.Is(K::LayDefenses, type)) {
            Count(Counter::Defenses);
            player_.CountId(IdCounter::DefensesBuilt, a_);
            return WithPoint("gives order to lay down some " + Name(IdCategory::Building, a_) + " from ", CC::Defenses, 14, MK::Defenses, a_,
                             true);
        }
        if (t.Is(K::HelpConstruct, type)) return Line("orders unit to help with construction", CC::HelpConstruct);
        if (t.Is(K::UseSpecialAbility, type)) return UseSpecialAbility();
        // Older bands also record ability use with a type of its own, the ability in the low byte.
        if (type == 15 && c_.length == 19 && in_.detectedBand < 6) {
            Count(Counter::AbilitiesUsed);
            player_.CountId(IdCounter::AbilitiesUsed, low_);
            return Line("uses special ability: " + Name(IdCategory::SpecialAbility, low_), CC::AbilityUsed);
        }
        if (t.Is(K::UnitCommand, type) || t.Is(K::UnitCommandSecond, type)) return UnitCommand();
        if (t.Is(K::Halt, type)) return Counted(Counter::Halt, "orders unit to stop", CC::Halt);
        if (t.Is(K::FireMode, type)) return FireMode();
        if (t.Is(K::PlaceDemolitions, type)) return UnitCommandCounted(508, "gives order to place Demolitions", CC::PlaceDemolitions);
        if (t.Is(K::DetonateDemolitions, type)) return UnitCommandCounted(509, "detonates Demolitions", CC::DetonateDemolitions);
        if (t.Is(K::Enter, type)) return Counted(Counter::Enter, "orders unit(s) to enter a building / vehicle", CC::Enter);
        if (t.Is(K::ExitVehicle, type))
            return Exit("vehicle", Counter::ExitVehicleAll, Counter::ExitVehicleOne,
                        {CC::ExitVehicleAll, CC::ExitVehicleOne, CC::ExitVehicleAndMove});
        if (t.Is(K::ExitBuilding, type))
            return Exit("building", Counter::ExitBuildingAll, Counter::ExitBuildingOne,
                        {CC::ExitBuildingAll, CC::ExitBuildingOne, CC::ExitBuildingAndMove});
        if (t.Is(K::SetRallyPoint, type)) {
            Count(Counter::RallyPoint);
            return WithPoint("sets rally point to ", CC::RallyPoint, Shifted(11), MK::RallyPoint);
        }
        if (t.Is(K::CancelProduction, type)) return Counted(Counter::CancelProduction, "cancels unit production", CC::CancelProduction);
        if (t.Is(K::CancelConstruction, type)) return Counted(Counter::CancelConstruction, "cancels construction", CC::CancelConstruction);
        if (t.Is(K::DirectFire, type)) return Counted(Counter::DirectFire, "gives tank order to Direct-Fire a round", CC::DirectFire);
        return std::nullopt;
    }

private:
    // Position offsets of the new layout lie 3 bytes further on for most kinds.
    Pos Shifted(Pos oldOffset) const { return newLayout_ ? oldOffset + 3 : oldOffset; }

    void Count(Counter counter) { ++player_.Count(counter); }

    NarrowText Name(IdCategory category, std::uint32_t identifier) const {
        return NarrowText(LookupIdName(in_.tables, category, identifier));
    }

    DescribedPosition Where(Pos offset, bool twoPoints = false) const {
        return DescribePosition(in_.replay, c_.position, offset, twoPoints, in_.extent, in_.currentMap);
    }

    Description Counted(Counter counter, const char* text, CommandClass commandClass) {
        Count(counter);
        return Line(text, commandClass);
    }

    Description UnitCommandCounted(std::uint32_t identifier, NarrowText text, CommandClass commandClass) {
        Count(Counter::UnitCommands);
        player_.CountId(IdCounter::UnitCommands, identifier);
        return Line(std::move(text), commandClass);
    }

    // A line ending in the coordinates, and the mark that places it.
    Description WithPoint(const NarrowText& prefix, CommandClass commandClass, Pos offset, MarkKind markKind,
                          std::uint32_t markIdentifier = 0, bool twoPoints = false) const {
        Description d{prefix, commandClass, markKind, markIdentifier, Where(offset, twoPoints)};
        d.text += d.where.text;
        return d;
    }

    std::optional<Description> Attack() {
        switch (c_.length) {
            case 17: case 20: return Counted(Counter::AttackUnit, "orders unit to attack another unit", CC::AttackUnit);
            case 19: case 22: return Counted(Counter::AttackBuilding, "orders unit to attack a building", CC::AttackBuilding);
            case 27: case 30: return Counted(Counter::AttackGround, "orders a unit to Attack Ground", CC::AttackGround);
            default: return std::nullopt;
        }
    }

    Description Produce() {
        Count(Counter::Production);
        player_.CountId(IdCounter::UnitsProduced, a_);
        const NarrowText name = Name(IdCategory::Unit, a_);
        // In Assault the unit produced stands for the player's choice of side.
        if (in_.operationKind == kAssault) player_.doctrineChoice = name;
        return Line("starts producing " + name, CC::Production);
    }

    Description CallIn() {
        Count(Counter::Production);
        player_.CountId(IdCounter::UnitsProduced, a_);
        if (c_.length != 54) return Line("starts producing " + Name(IdCategory::Unit, a_), CC::Production);
        // Length 54 is a truck call-in; the first one is always the field support truck.
        ++player_.callInCount;
        return Line(player_.callInCount == 1 ? "calls in Field Support Truck" : "calls in Armor Command Truck",
                    CC::Production);
    }

    Description UnitUpgrade() {
        // Two upgrade identifiers stand for one unit command, counted under identifier 2816.
        constexpr std::uint32_t kUpgradeAsCommand = 2816;
        if (a_ == 88 || a_ == 91)
            return UnitCommandCounted(kUpgradeAsCommand,
                                      "issues command: " + Name(IdCategory::UnitCommand, kUpgradeAsCommand),
                                      CC::UnitCommand);
        Count(Counter::UnitUpgrades);
        player_.CountId(IdCounter::UnitUpgrades, a_);
        return Line("researches unit upgrade " + Name(IdCategory::Upgrade, a_), CC::UnitUpgrade);
    }

    Description GlobalUpgrade() {
        if (low_ == 0x26 || low_ == 0x5E || low_ == 0x5F) {
            Count(Counter::UnitUpgrades);
            player_.CountId(IdCounter::UnitUpgrades, a_);
            return Line("researches bunker upgrade " + Name(IdCategory::Upgrade, a_), CC::UnitUpgrade);
        }
        Count(Counter::GlobalUpgrades);
        player_.CountId(IdCounter::GlobalUpgrades, a_);
        return Line("researches global upgrade " + Name(IdCategory::Upgrade, a_), CC::GlobalUpgrade);
    }

    Description Obtain() {
        const NarrowText name = Name(IdCategory::CommandTree, a_);
        if (++player_.obtainCount == 1) {
            player_.doctrineChoice = name;
            return Line("chooses " + name, CC::DoctrineChoice);
        }
        Count(Counter::AbilitiesObtained);
        player_.CountId(IdCounter::AbilitiesObtained, a_);
        return Line("obtains special ability: " + name, CC::AbilityObtained);
    }

    Description UseSpecialAbility() {
        Count(Counter::AbilitiesUsed);
        player_.CountId(IdCounter::AbilitiesUsed, a_);
        const NarrowText text = "uses special ability: " + Name(IdCategory::SpecialAbility, a_);
        switch (LookupPositional(in_.tables, IdCategory::SpecialAbility, a_)) {
            case 0: return Line(text, CC::AbilityUsed);
            case 1: return WithPoint(text + " at ", CC::AbilityUsed, Shifted(17), MK::SpecialAbility, a_);
            default: return Line("", CC::AbilityUsed);
        }
    }

    Description UnitCommand() {
        const std::uint8_t b8 = Byte(in_.replay, c_.position + 8);
        if (low_ == 3 || low_ == 4 || low_ == 0x61 || b8 == 0x20) {
            Description d = Line("", CC::Repair);
            if (low_ == 3) {
                d.text = "gives order to repair a building";
                Count(Counter::RepairBuilding);
            }
            if (low_ == 4) {
                d.text = "gives order to repair a vehicle";
                Count(Counter::RepairVehicle);
            }
            if (low_ == 0x61 || b8 == 0x20) {
                d.text = "gives order to repair a vehicle/building";
                Count(Counter::RepairUnknown);
            }
            return d;
        }
        Count(Counter::UnitCommands);
        player_.CountId(IdCounter::UnitCommands, a_);
        const NarrowText text = "issues command: " + Name(IdCategory::UnitCommand, a_);
        switch (LookupPositional(in_.tables, IdCategory::UnitCommand, a_)) {
            case 0: return Line(text, CC::UnitCommand);
            case 1:
                // Only a target of kind 2 is a place on the map.
                if (Byte(in_.replay, c_.position + 16) == 2)
                    return WithPoint(text + " at ", CC::UnitCommand, Shifted(17), MK::UnitCommand, a_);
                return Line(text, CC::UnitCommand);
            default: return Line("", CC::UnitCommand);
        }
    }

    std::optional<Description> FireMode() {
        switch (low_) {
            case 0: return UnitCommandCounted(511, "issues command: Fire at Will", CC::FireAtWill);
            case 1: return UnitCommandCounted(510, "issues command: Hold Fire", CC::HoldFire);
            default: return std::nullopt;
        }
    }

    // The classes of leaving all at once, one unit, and one unit with a move order.
    struct ExitClasses {
        CommandClass all, one, andMove;
    };

    std::optional<Description> Exit(const std::string& place, Counter all, Counter one, ExitClasses classes) {
        switch (c_.length) {
            case 13:
                Count(all);
                return Line("orders all units inside a " + place + " to exit", classes.all);
            case 17: case 20:
                Count(one);
                return Line("orders a unit to exit a " + place, classes.one);
            case 30: case 36:
                Count(one);
                return WithPoint("orders a unit to exit a " + place + " and move to ", classes.andMove, Shifted(11),
                                 MK::Movement);
            default: return std::nullopt;
        }
    }

    const CommandScanInput& in_;
    const CommandRecord& c_;
    CommandTally& player_;
    bool newLayout_;
    std::uint32_t a_;
    std::uint8_t low_;
};

void CountMinute(CommandTally& player, int seconds) {
    const auto minute = static_cast<std::size_t>(seconds / 60);
    if (seconds >= 0 && minute < kMinutesCounted) ++player.commandsPerMinute[minute];
}

MapMark MakeMark(int seconds, std::size_t playerIndex, MarkKind kind, std::uint32_t identifier,
                 const DescribedPosition& where) {
    return MapMark{seconds, static_cast<int>(playerIndex), kind, static_cast<int>(identifier),
                   where.x, where.y, where.x2, where.y2};
}

// Back-to-back moves form a run; a run is finished by the next move that does not follow on.
void CountMoveRun(CommandTally& player, PlayerScanState& own, ScanState& shared, Pos position, bool newLayout) {
    const Pos moveSize = newLayout ? 34 : 27;
    const bool continues = shared.lastMovePosition != kNotFound && position == shared.lastMovePosition + moveSize;
    if (continues) {
        if (own.moveRun == 0) {
            own.moveRun = 2;
            player.Count(Counter::GroupedMoves) += 2;
        } else {
            ++own.moveRun;
            ++player.Count(Counter::GroupedMoves);
        }
    } else if (own.moveRun > 0) {
        if (static_cast<std::size_t>(own.moveRun) < kGroupSizesCounted)
            ++player.finishedGroupsBySize[static_cast<std::size_t>(own.moveRun)];
        own.moveRun = 0;
    }
    shared.lastMovePosition = position;
}

bool IsAiPlayer(const PlayerRecord& player) { return player.kindText.find(" AI") != NarrowText::npos; }

// Walks one player's commands until the end or an AI takeover.
void ScanPlayer(const CommandScanInput& input, std::size_t index, const PlayerRecord& player, ScanState& shared,
                CommandLogScan& scan) {
    CommandTally& tally = scan.tallies[index];
    PlayerScanState own;
    TickCursor ticks;
    const bool newLayout = UsesNewLayout(input.detectedBand);
    const bool aiPlayer = IsAiPlayer(player);
    const auto playerByte = static_cast<std::uint8_t>(player.playerByte);
    for (Pos h = NextCommandPosition(input.replay, playerByte, 0); h != kNotFound;
         h = NextCommandPosition(input.replay, playerByte, h)) {
        if (tally.aiTakeoverPosition != 0) break;
        const CommandRecord command = ReadCommand(input.replay, h);
        ++tally.commandsFound;
        ++scan.processed;

        // Moves and direct-fire tracking are marked at once, for " AI" players too.
        if (input.codes.Is(K::Move, command.type)) {
            ++tally.Count(Counter::Moves);
            CountMoveRun(tally, own, shared, h, newLayout);
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, h, ticks);
            CountMinute(tally, shared.lastSeconds);
            const DescribedPosition where =
                DescribePosition(input.replay, h, newLayout ? 14 : 11, false, input.extent, input.currentMap);
            scan.marks.push_back(MakeMark(shared.lastSeconds, index, MK::Movement, 0, where));
            continue;
        }
        if (input.codes.Is(K::DirectFireTracking, command.type)) {
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, h, ticks);
            const DescribedPosition where = DescribePosition(input.replay, h, 14, false, input.extent, input.currentMap);
            scan.marks.push_back(MakeMark(shared.lastSeconds, index, MK::DirectFireTracking, 0, where));
            continue;
        }

        std::optional<Description> description = Classifier(input, command, tally).Classify();
        if (!description) continue;

        // " AI" players issue very many commands; they get no time lookup, line or minute.
        if (!aiPlayer) {
            if (newLayout) {
                // The sequence restarts when an AI takes the seat over.
                if (command.sequence < own.previousSequence) {
                    tally.aiTakeoverPosition = h;
                    description->text = "[ >>> AI takeover detected, ceasing output from this player. ]";
                    description->commandClass = CC::AiTakeover;
                    description->markKind.reset();
                }
                own.previousSequence = command.sequence;
            }
            shared.lastSeconds = TickTimeSeconds(input.replay, input.clock, h, ticks);
            if (!description->text.empty())
                scan.entries.push_back(LogEntry{shared.lastSeconds, h, player.side, player.displayName,
                                                player.playerNumber, description->commandClass, command.identifier,
                                                description->text});
            CountMinute(tally, shared.lastSeconds);
        }
        if (description->markKind)
            scan.marks.push_back(MakeMark(shared.lastSeconds, index, *description->markKind,
                                          description->markIdentifier, description->where));
    }
}

}  // namespace

CommandLogScan RunCommandLogScan(const CommandScanInput& input, const std::vector<PlayerRecord>& players) {
    CommandLogScan scan;
    scan.tallies.resize(players.size());
    ScanState shared;
    for (std::size_t index = 0; index < players.size(); ++index) ScanPlayer(input, index, players[index], shared, scan);
    return scan;
}

void SortLogEntries(std::vector<LogEntry>& entries) {
    // Entries carry several strings: sort compact keys, then move each entry once. The index in
    // the key keeps entries of equal position in their order.
    std::vector<std::pair<Pos, std::size_t>> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = {entries[i].position, i};
    std::sort(order.begin(), order.end());
    std::vector<LogEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : order) sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
}

void SortMapMarks(std::vector<MapMark>& marks) {
    std::stable_sort(marks.begin(), marks.end(), [](const MapMark& a, const MapMark& b) { return a.timeSeconds < b.timeSeconds; });
}

NarrowText LogLine(const LogEntry& entry) {
    return FormatGameTime(entry.seconds) + " " + entry.playerName + " " + entry.text;
}

NarrowRuns ShowCommandLog(const std::vector<LogEntry>& entries, int playerFilter,
                          std::optional<CommandClass> classFilter) {
    NarrowRuns runs;
    for (const LogEntry& entry : entries) {
        if (playerFilter != kAllPlayers && playerFilter != entry.playerNumber) continue;
        if (classFilter && *classFilter != entry.commandClass) continue;
        // Players of no side show in the axis colour, as they always have.
        const Rgb side = entry.side == Side::Allies ? kAlliedTextColour : kAxisTextColour;
        // Player and identifier names come from the replay and the data file.
        runs.push_back({VisibleText(FormatGameTime(entry.seconds) + " " + entry.playerName + " "), side});
        runs.push_back({VisibleText(entry.text) + "\r\n", CommandClassOf(entry.commandClass).colour});
    }
    return runs;
}

}  // namespace tarnwick
