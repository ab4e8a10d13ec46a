// The Command Log's classifier: the kind from the type byte, the variant from the length and the
// identifier, the line's words and the place the command names.
#include "reports/CommandClassifier.h"

#include <string>

namespace tarnwick {
namespace {

using Kind = CommandKind;
using Class = CommandClass;

// Classifies one command. It holds references to the scan input, the command and the tally for the
// length of one ClassifyCommand call, and no method changes them.
class Classifier {
public:
    // The layout is chosen once from the detected band. The identifier's low byte is kept apart
    // because several kinds decide on it alone; e.g. identifier 0x1261 has low byte 0x61.
    Classifier(const CommandScanInput& input, const CommandRecord& command, const CommandTally& tally)
        : input_(input), command_(command), tally_(tally), newLayout_(UsesNewLayout(input.detectedBand)),
          identifier_(command.identifier), identifierLowByte_(static_cast<std::uint8_t>(command.identifier & 0xFF)) {}

    // The kinds in the order they are tried; the first that matches decides.
    std::optional<CommandDescription> Classify() const {
        const std::uint8_t type = command_.type;
        // Coordinates are read at the offset kMovePosition gives for the layout in use.
        if (Is(Kind::AttackMove, type))
            return WithPoint(Counted(Counter::AttackMove, Text("orders unit to Attack Move to "), Class::AttackMove),
                             kMovePosition.In(newLayout_), MarkKind::Movement);
        if (Is(Kind::Retreat, type)) return Counted(Counter::Retreat, Text("retreats a squad"), Class::Retreat);
        // An attack with identifier 0 is not taken as an attack and falls through to the later
        // kinds. Once Attack is chosen, a length it does not know ends classification with
        // nothing, as with FireMode and Exit.
        if (Is(Kind::Attack, type) && identifier_ != 0) return Attack();
        if (Is(Kind::Produce, type)) return Produce();
        // Call-ins are checked only in the new layout; in the old one the type byte goes on to the
        // following kinds.
        if (newLayout_ && Is(Kind::CallIn, type)) return CallIn();
        if (Is(Kind::UnitUpgrade, type)) return UnitUpgrade();
        if (Is(Kind::GlobalUpgrade, type)) return GlobalUpgrade();
        if (Is(Kind::Capture, type)) return Counted(Counter::Capture, Text("orders unit to capture a point"), Class::Capture);
        if (Is(Kind::Reinforce, type)) return Counted(Counter::Reinforce, Text("reinforces 1 soldier"), Class::Reinforce);
        if (Is(Kind::ObtainSpecialAbility, type)) return Obtain();
        if (Is(Kind::Build, type))
            return WithPoint(CountedWithIdentifier(Counter::Buildings, IdCounter::BuildingsBuilt, identifier_,
                                                   Text("gives order to build ", Name(IdCategory::Building), " at "),
                                                   Class::Building),
                             kBuildPosition.In(newLayout_), MarkKind::Building, identifier_);
        if (Is(Kind::LayDefenses, type))
            return WithPoint(CountedWithIdentifier(Counter::Defenses, IdCounter::DefensesBuilt, identifier_,
                                                   Text("gives order to lay down some ", Name(IdCategory::Building), " from "),
                                                   Class::Defenses),
                             kDefensesPositions.In(newLayout_), MarkKind::Defenses, identifier_, true);
        if (Is(Kind::HelpConstruct, type)) return Line(Text("orders unit to help with construction"), Class::HelpConstruct);
        if (Is(Kind::UseSpecialAbility, type)) return UseSpecialAbility();
        // Recognised by exact type and length rather than by kind, and only for bands below 6;
        // both the counted identifier and the name use the low byte alone.
        if (type == kOldAbilityUseType && command_.length == kOldAbilityUseLength && input_.detectedBand < 6)
            return CountedWithIdentifier(Counter::AbilitiesUsed, IdCounter::AbilitiesUsed, identifierLowByte_,
                                         Text("uses special ability: ", Name(IdCategory::SpecialAbility, identifierLowByte_)),
                                         Class::AbilityUsed);
        // Either of the two unit-command kinds goes through the same handler.
        if (Is(Kind::UnitCommand, type) || Is(Kind::UnitCommandSecond, type)) return UnitCommand();
        if (Is(Kind::Halt, type)) return Counted(Counter::Halt, Text("orders unit to stop"), Class::Halt);
        if (Is(Kind::FireMode, type)) return FireMode();
        if (Is(Kind::PlaceDemolitions, type))
            return AsUnitCommand(kPlaceDemolitionsCommand, Text("gives order to place Demolitions"), Class::PlaceDemolitions);
        if (Is(Kind::DetonateDemolitions, type))
            return AsUnitCommand(kDetonateDemolitionsCommand, Text("detonates Demolitions"), Class::DetonateDemolitions);
        if (Is(Kind::Enter, type))
            return Counted(Counter::Enter, Text("orders unit(s) to enter a building / vehicle"), Class::Enter);
        if (Is(Kind::ExitVehicle, type))
            return Exit("vehicle", Counter::ExitVehicleAll, Counter::ExitVehicleOne,
                        {Class::ExitVehicleAll, Class::ExitVehicleOne, Class::ExitVehicleAndMove});
        if (Is(Kind::ExitBuilding, type))
            return Exit("building", Counter::ExitBuildingAll, Counter::ExitBuildingOne,
                        {Class::ExitBuildingAll, Class::ExitBuildingOne, Class::ExitBuildingAndMove});
        if (Is(Kind::SetRallyPoint, type))
            return WithPoint(Counted(Counter::RallyPoint, Text("sets rally point to "), Class::RallyPoint),
                             kMovePosition.In(newLayout_), MarkKind::RallyPoint);
        if (Is(Kind::CancelProduction, type))
            return Counted(Counter::CancelProduction, Text("cancels unit production"), Class::CancelProduction);
        if (Is(Kind::CancelConstruction, type))
            return Counted(Counter::CancelConstruction, Text("cancels construction"), Class::CancelConstruction);
        if (Is(Kind::DirectFire, type))
            return Counted(Counter::DirectFire, Text("gives tank order to Direct-Fire a round"), Class::DirectFire);
        // Types that no kind matches give no description.
        return std::nullopt;
    }

private:
    // A line's words, joined only when lines are written: most commands would otherwise cost an
    // allocation or more for words nobody reads.
    NarrowText Text(NarrowView first, NarrowView second = {}, NarrowView third = {}) const {
        // With lines off the words are empty, but the counters and class set around them stay, so
        // tallies do not depend on writing lines.
        if (!input_.writeLines) return {};
        NarrowText text;
        text.reserve(first.size() + second.size() + third.size());
        text.append(first).append(second).append(third);
        return text;
    }

    // A bare line: text and class, with no counters.
    static CommandDescription Line(NarrowText text, CommandClass commandClass) {
        CommandDescription description;
        description.text = std::move(text);
        description.commandClass = commandClass;
        return description;
    }

    // Counts the command under one counter in the first slot; Repair fills further slots itself.
    static CommandDescription Counted(Counter counter, NarrowText text, CommandClass commandClass) {
        CommandDescription description = Line(std::move(text), commandClass);
        description.counters[0] = counter;
        return description;
    }

    // Adds the identifier counter and the identifier it counts.
    static CommandDescription CountedWithIdentifier(Counter counter, IdCounter identifierCounter,
                                                    std::uint32_t identifier, NarrowText text,
                                                    CommandClass commandClass) {
        CommandDescription description = Counted(counter, std::move(text), commandClass);
        description.identifierCounter = identifierCounter;
        description.countedIdentifier = identifier;
        return description;
    }

    // Counts under the unit commands with a fixed identifier given by the caller, such as Fire at
    // Will or Hold Fire, not the one read from the command.
    static CommandDescription AsUnitCommand(std::uint32_t identifier, NarrowText text, CommandClass commandClass) {
        return CountedWithIdentifier(Counter::UnitCommands, IdCounter::UnitCommands, identifier, std::move(text),
                                     commandClass);
    }

    bool Is(CommandKind kind, std::uint8_t type) const { return input_.codes.Is(kind, type); }

    // Names the command's own identifier; the two-argument form names another, such as the low
    // byte or a fixed command.
    NarrowView Name(IdCategory category) const { return Name(category, identifier_); }
    NarrowView Name(IdCategory category, std::uint32_t identifier) const {
        return LookupIdName(input_.tables, category, identifier);
    }

    // The line ends in the coordinates, and the mark places it.
    CommandDescription WithPoint(CommandDescription description, Pos offset, MarkKind markKind,
                                 std::uint32_t markIdentifier = 0, bool twoPoints = false) const {
        // The mark kind and identifier are set even when neither lines nor marks are wanted; only
        // reading the position is skipped then.
        description.markKind = markKind;
        description.markIdentifier = markIdentifier;
        if (!input_.writeLines && !input_.placeMarks) return description;
        // Coordinates are read from the replay at the command's position plus the layout's offset;
        // laid defenses read two points.
        description.where = DescribePosition(input_.replay, command_.position, offset, twoPoints, input_.extent,
                                             input_.currentMap);
        // The coordinates' words are appended, so the words before them must already end with the
        // joint, e.g. " at ".
        description.text += description.where.text;
        return description;
    }

    std::optional<CommandDescription> Attack() const {
        if (kAttackUnitLengths.Matches(command_.length))
            return Counted(Counter::AttackUnit, Text("orders unit to attack another unit"), Class::AttackUnit);
        if (kAttackBuildingLengths.Matches(command_.length))
            return Counted(Counter::AttackBuilding, Text("orders unit to attack a building"), Class::AttackBuilding);
        if (kAttackGroundLengths.Matches(command_.length))
            return Counted(Counter::AttackGround, Text("orders a unit to Attack Ground"), Class::AttackGround);
        return std::nullopt;
    }

    CommandDescription Produce() const {
        // The name is looked up once for both the words and the Assault choice, so the choice is
        // kept even when lines are off.
        const NarrowView name = Name(IdCategory::Unit);
        CommandDescription description = CountedWithIdentifier(Counter::Production, IdCounter::UnitsProduced,
                                                               identifier_, Text("starts producing ", name), Class::Production);
        // In Assault the unit produced stands for the player's choice of side.
        if (input_.operationKind == kAssault) description.doctrineChoice = NarrowText(name);
        return description;
    }

    CommandDescription CallIn() const {
        CommandDescription description = CountedWithIdentifier(Counter::Production, IdCounter::UnitsProduced, identifier_,
                                                               {}, Class::Production);
        // Only the truck length is a truck call-in; any other length reads as ordinary production
        // of the named unit.
        if (command_.length != kTruckCallInLength) {
            description.text = Text("starts producing ", Name(IdCategory::Unit));
            return description;
        }
        // The first truck called in is always the field support truck.
        description.callsInTruck = true;
        // callsInTruck is set before this test, so truck call-ins are known even without lines.
        if (!input_.writeLines) return description;
        // tally_.callInCount decides the truck: 0 gives the field support truck, and any later
        // call-in the armor command truck. ownWords keeps verb and name apart from the joined
        // text.
        description.ownWords = {"calls in", tally_.callInCount == 0 ? "Field Support Truck" : "Armor Command Truck"};
        const std::string_view verb = description.ownWords.verb;
        // Joined as e.g. "calls in Field Support Truck".
        description.text = NarrowText(verb.begin(), verb.end()) + " " + description.ownWords.name;
        return description;
    }

    CommandDescription UnitUpgrade() const {
        // Identifiers 88 and 91 are counted and named as the unit command kUpgradeAsCommand, of
        // class UnitCommand, rather than as upgrades.
        if (identifier_ == 88 || identifier_ == 91)
            return AsUnitCommand(kUpgradeAsCommand, Text("issues command: ", Name(IdCategory::UnitCommand, kUpgradeAsCommand)),
                                 Class::UnitCommand);
        return CountedWithIdentifier(Counter::UnitUpgrades, IdCounter::UnitUpgrades, identifier_,
                                     Text("researches unit upgrade ", Name(IdCategory::Upgrade)), Class::UnitUpgrade);
    }

    // The bunker test looks at the low byte only, so 0x126 matches as 0x26 does, while the counted
    // identifier stays the full one.
    CommandDescription GlobalUpgrade() const {
        // Bunker upgrades arrive as global upgrades but count as unit upgrades.
        if (identifierLowByte_ == 0x26 || identifierLowByte_ == 0x5E || identifierLowByte_ == 0x5F)
            return CountedWithIdentifier(Counter::UnitUpgrades, IdCounter::UnitUpgrades, identifier_,
                                         Text("researches bunker upgrade ", Name(IdCategory::Upgrade)), Class::UnitUpgrade);
        // Everything else is a global upgrade, counted with the full identifier.
        return CountedWithIdentifier(Counter::GlobalUpgrades, IdCounter::GlobalUpgrades, identifier_,
                                     Text("researches global upgrade ", Name(IdCategory::Upgrade)), Class::GlobalUpgrade);
    }

    // The first ability obtained is the choice of doctrine.
    CommandDescription Obtain() const {
        // Both branches name the identifier from the command trees.
        const NarrowView name = Name(IdCategory::CommandTree);
        CommandDescription description;
        // When tally_.obtainCount is 0 the line is a DoctrineChoice with no counter that carries
        // the choice; from then on each obtain is counted as an ability.
        if (tally_.obtainCount == 0) {
            description = Line(Text("chooses ", name), Class::DoctrineChoice);
            description.doctrineChoice = NarrowText(name);
        } else {
            description = CountedWithIdentifier(Counter::AbilitiesObtained, IdCounter::AbilitiesObtained, identifier_,
                                                Text("obtains special ability: ", name), Class::AbilityObtained);
        }
        // Set in both branches, so the doctrine choice is also marked as an obtain.
        description.obtainsAbility = true;
        return description;
    }

    // An identifier whose positional flag is 1 targets a place; any other flag but 0 gets no line.
    CommandDescription Positional(CommandDescription description, IdCategory category, MarkKind markKind,
                                  bool targetsPlace) const {
        // The flag comes from the tables, for the command's identifier in the given category.
        switch (LookupPositional(input_.tables, category, identifier_)) {
            case 0: return description;
            case 1:
                // A place-targeting identifier on a command that targets no place keeps its line
                // without coordinates.
                if (!targetsPlace) return description;
                // The joint is added only when lines are written, matching Text's empty words
                // otherwise.
                if (input_.writeLines) description.text += " at ";
                return WithPoint(std::move(description), kTargetPosition.In(newLayout_), markKind, identifier_);
            default:
                // The counters and class survive; only the words go.
                description.text.clear();
                return description;
        }
    }

    CommandDescription UseSpecialAbility() const {
        // Abilities always pass targetsPlace, so a flag of 1 alone decides whether the line ends
        // in coordinates.
        return Positional(CountedWithIdentifier(Counter::AbilitiesUsed, IdCounter::AbilitiesUsed, identifier_,
                                                Text("uses special ability: ", Name(IdCategory::SpecialAbility)),
                                                Class::AbilityUsed),
                          IdCategory::SpecialAbility, MarkKind::SpecialAbility, true);
    }

    CommandDescription UnitCommand() const {
        // The repair flag is a byte at a fixed offset from the command's start.
        const bool repairFlag = Byte(input_.replay, command_.position + kRepairFlagOffset) == kRepairFlag;
        // Repair wins over the positional lookup: low byte 3, 4 or 0x61, or the flag, never
        // reaches Positional.
        if (identifierLowByte_ == 3 || identifierLowByte_ == 4 || identifierLowByte_ == 0x61 || repairFlag)
            return Repair(repairFlag);
        // For other unit commands, a byte at kTargetKindOffset says whether the target is a place.
        const bool targetsPlace = Byte(input_.replay, command_.position + kTargetKindOffset) == kTargetIsPlace;
        return Positional(AsUnitCommand(identifier_, Text("issues command: ", Name(IdCategory::UnitCommand)), Class::UnitCommand),
                          IdCategory::UnitCommand, MarkKind::UnitCommand, targetsPlace);
    }

    // Low byte 3 repairs a building, 4 a vehicle; 0x61 or the repair flag either. With both a low
    // byte of 3 or 4 and the flag, the command counts twice and reads as either.
    CommandDescription Repair(bool repairFlag) const {
        // Starts without counters, and each matching test takes the next slot. E.g. low byte 4
        // with the flag counts RepairVehicle then RepairUnknown, and the later words replace the
        // earlier.
        CommandDescription description = Line({}, Class::Repair);
        std::size_t counted = 0;
        if (identifierLowByte_ == 3) {
            description.text = Text("gives order to repair a building");
            description.counters[counted++] = Counter::RepairBuilding;
        }
        if (identifierLowByte_ == 4) {
            description.text = Text("gives order to repair a vehicle");
            description.counters[counted++] = Counter::RepairVehicle;
        }
        if (identifierLowByte_ == 0x61 || repairFlag) {
            description.text = Text("gives order to repair a vehicle/building");
            description.counters[counted++] = Counter::RepairUnknown;
        }
        return description;
    }

    std::optional<CommandDescription> FireMode() const {
        // Only low bytes 0 and 1 are fire modes; any other ends classification with nothing.
        switch (identifierLowByte_) {
            case 0: return AsUnitCommand(kFireAtWillCommand, Text("issues command: Fire at Will"), Class::FireAtWill);
            case 1: return AsUnitCommand(kHoldFireCommand, Text("issues command: Hold Fire"), Class::HoldFire);
            default: return std::nullopt;
        }
    }

    // The classes of leaving all at once, one unit, and one unit with a move order.
    struct ExitClasses {
        CommandClass all, one, andMove;
    };

    std::optional<CommandDescription> Exit(NarrowView place, Counter all, Counter one,
                                           ExitClasses classes) const {
        // The length alone picks the variant: one exact length for all units, and sets of lengths
        // for the other two.
        if (command_.length == kExitAllLength)
            return Counted(all, Text("orders all units inside a ", place, " to exit"), classes.all);
        if (kExitOneLengths.Matches(command_.length))
            return Counted(one, Text("orders a unit to exit a ", place), classes.one);
        // Leaving with a move order counts under the one-unit counter but keeps its own class and
        // a movement mark.
        if (kExitAndMoveLengths.Matches(command_.length))
            return WithPoint(Counted(one, Text("orders a unit to exit a ", place, " and move to "), classes.andMove),
                             kMovePosition.In(newLayout_), MarkKind::Movement);
        return std::nullopt;
    }

    const CommandScanInput& input_;
    const CommandRecord& command_;
    const CommandTally& tally_;
    bool newLayout_;
    std::uint32_t identifier_;
    std::uint8_t identifierLowByte_;
};

}  // namespace

// A fresh Classifier for each command; nothing carries over between commands except what the
// caller keeps in the tally.
std::optional<CommandDescription> ClassifyCommand(const CommandScanInput& input, const CommandRecord& command,
                                                  const CommandTally& tally) {
    return Classifier(input, command, tally).Classify();
}

}  // namespace tarnwick
