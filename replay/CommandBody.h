// Where the fields of a command lie around its player byte, per kind and layout, and the identifiers
// that stand for orders without one of their own. FORMAT.md has the same table in words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "replay/Replay.h"

namespace tarnwick {

// The kinds of command, numbered as the command-code table indexes them (4 to 32).
enum class CommandKind : std::size_t {
    Attack = 4, AttackMove, CancelProduction, CancelConstruction, Capture, Build, LayDefenses,
    PlaceDemolitions, DetonateDemolitions, ObtainSpecialAbility, Enter, ExitBuilding, ExitVehicle, Halt,
    HelpConstruct, FireMode, Move, Produce, CallIn, SetRallyPoint, Reinforce, Retreat, UseSpecialAbility,
    UnitCommand, UnitCommandSecond, GlobalUpgrade, UnitUpgrade, DirectFireTracking, DirectFire
};

// Every offset below is from the player byte. Fields every command has:
inline constexpr Pos kLengthOffset = -4;      // the record's length byte
inline constexpr Pos kTypeOffset = -2;        // the type byte the command-code table maps to a kind
inline constexpr Pos kSequenceOffset = 2;     // 16-bit sequence number, restarting at an AI takeover
inline constexpr Pos kIdentifierOffset = 10;  // 16-bit identifier; its meaning depends on the kind

// Identifiers are 16-bit, but no band names one above 3071: name tables and counts stop here.
inline constexpr std::size_t kIdentifierCount = 3072;

// A world position starts at one offset in the old layout (bands 0-2) and another in the new one.
struct LayoutOffsets {
    Pos oldLayout = 0;
    Pos newLayout = 0;
    Pos In(bool newLayout) const { return newLayout ? this->newLayout : oldLayout; }
};

// World positions: x at +0, height at +4, z at +8, each a float.
inline constexpr LayoutOffsets kMovePosition{11, 14};           // also attack move, rally point, exit and move
inline constexpr LayoutOffsets kBuildPosition{26, 26};
inline constexpr LayoutOffsets kDefensesPositions{14, 14};      // two points, the second 12 bytes on
inline constexpr LayoutOffsets kTargetPosition{17, 20};         // special ability or unit command at a place
inline constexpr LayoutOffsets kDirectFireTrackingPosition{14, 14};

// Unit commands: the byte before the target position says what the target is.
inline constexpr Pos kTargetKindOffset = 16;
inline constexpr std::uint8_t kTargetIsPlace = 2;
// A unit command with 0x20 here is a repair whatever its identifier.
inline constexpr Pos kRepairFlagOffset = 8;
inline constexpr std::uint8_t kRepairFlag = 0x20;

// Back-to-back moves of one selection lie exactly one move record apart.
inline constexpr LayoutOffsets kMoveRecordSize{27, 34};

// Record lengths that tell variants of one kind apart. Both lengths are accepted in every band.
struct VariantLengths {
    std::uint8_t oldLayout = 0;
    std::uint8_t newLayout = 0;
    bool Matches(std::uint8_t length) const { return length == oldLayout || length == newLayout; }
};
inline constexpr VariantLengths kAttackUnitLengths{17, 20};
inline constexpr VariantLengths kAttackBuildingLengths{19, 22};
inline constexpr VariantLengths kAttackGroundLengths{27, 30};
inline constexpr std::uint8_t kExitAllLength = 13;
inline constexpr VariantLengths kExitOneLengths{17, 20};
inline constexpr VariantLengths kExitAndMoveLengths{30, 36};
inline constexpr std::uint8_t kTruckCallInLength = 54;
// Older bands (before 6) also record ability use as type 15 of length 19, the ability in the
// identifier's low byte.
inline constexpr std::uint8_t kOldAbilityUseType = 15;
inline constexpr std::uint8_t kOldAbilityUseLength = 19;

// Orders without an identifier field of their own, counted and named as these unit commands; every
// band's tables have them under these numbers.
inline constexpr std::uint16_t kPlaceDemolitionsCommand = 508;
inline constexpr std::uint16_t kDetonateDemolitionsCommand = 509;
inline constexpr std::uint16_t kHoldFireCommand = 510;
inline constexpr std::uint16_t kFireAtWillCommand = 511;
// Two unit upgrades (88, 91) are one unit command, counted and named as this one.
inline constexpr std::uint16_t kUpgradeAsCommand = 2816;

}  // namespace tarnwick
