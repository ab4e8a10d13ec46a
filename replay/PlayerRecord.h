// One player of the loaded replay: identity from the header entry, the player byte by which the
// command stream names the player, side and colour, and what the command scan counted.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "replay/CommandBody.h"
#include "replay/Side.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

inline constexpr std::size_t kMinutesCounted = 256;   // commands per minute beyond are dropped
inline constexpr std::size_t kGroupSizesCounted = 16; // finished move runs by length

// Per-command-category counters, in the order the statistics list them.
enum class Counter : std::size_t {
    Production, Buildings, Defenses, UnitUpgrades, GlobalUpgrades, AbilitiesObtained, AbilitiesUsed,
    UnitCommands, Moves, GroupedMoves, AttackUnit, AttackBuilding, AttackGround, AttackMove, Retreat,
    Reinforce, RepairVehicle, RepairBuilding, RepairUnknown, Capture, Enter, ExitBuildingAll, ExitBuildingOne,
    ExitVehicleAll, ExitVehicleOne, Halt, RallyPoint, CancelProduction, CancelConstruction, DirectFire,
    Count
};

// Per-identifier count arrays.
enum class IdCounter : std::size_t {
    UnitsProduced, BuildingsBuilt, DefensesBuilt, AbilitiesObtained, AbilitiesUsed, UnitUpgrades,
    GlobalUpgrades, UnitCommands, Count
};

// The counters' keys in the JSON document, in the order of the enumerations; a counter added
// without a key leaves the last key empty.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Counter::Count)> kCounterKeys = {
    "production", "buildings", "defenses", "unitUpgrades", "globalUpgrades", "abilitiesObtained",
    "abilitiesUsed", "unitCommands", "moves", "groupedMoves", "attackUnit", "attackBuilding", "attackGround",
    "attackMove", "retreat", "reinforce", "repairVehicle", "repairBuilding", "repairUnknown", "capture", "enter",
    "exitBuildingAll", "exitBuildingOne", "exitVehicleAll", "exitVehicleOne", "halt", "rallyPoint",
    "cancelProduction", "cancelConstruction", "directFire"};
static_assert(!kCounterKeys.back().empty());

inline constexpr std::array<std::string_view, static_cast<std::size_t>(IdCounter::Count)> kIdCounterKeys = {
    "unitsProduced", "buildingsBuilt", "defensesBuilt", "abilitiesObtained", "abilitiesUsed", "unitUpgrades",
    "globalUpgrades", "unitCommands"};
static_assert(!kIdCounterKeys.back().empty());

// How often one player's commands named one identifier under one IdCounter.
struct IdentifierCount {
    IdCounter counter = IdCounter::UnitsProduced;
    std::uint16_t identifier = 0;  // below kIdentifierCount
    int count = 0;                 // at least 1
};

inline bool CountsBefore(const IdentifierCount& a, const IdentifierCount& b) {
    return a.counter != b.counter ? a.counter < b.counter : a.identifier < b.identifier;
}

// Where a scan counts identifiers, one player at a time: a dense array that is allocated once per
// scan and handed back clean after each player, so a player only keeps what was counted.
class IdCountScratch {
public:
    // Identifiers from kIdentifierCount on count nowhere.
    void Count(IdCounter c, std::uint32_t identifier) {
        if (identifier >= kIdentifierCount) return;
        if (counts_.empty()) counts_.assign(kIdCounterCount * kIdentifierCount, 0);
        const std::size_t index = static_cast<std::size_t>(c) * kIdentifierCount + identifier;
        if (counts_[index]++ == 0) touched_.push_back(static_cast<std::uint32_t>(index));
    }

    // The counts since the last call, sorted by counter and identifier; the scratch is empty again.
    std::vector<IdentifierCount> Take() {
        std::sort(touched_.begin(), touched_.end());
        std::vector<IdentifierCount> list;
        list.reserve(touched_.size());
        for (const std::uint32_t index : touched_) {
            list.push_back(IdentifierCount{static_cast<IdCounter>(index / kIdentifierCount),
                                           static_cast<std::uint16_t>(index % kIdentifierCount), counts_[index]});
            counts_[index] = 0;
        }
        touched_.clear();
        return list;
    }

private:
    static constexpr std::size_t kIdCounterCount = static_cast<std::size_t>(IdCounter::Count);
    std::vector<int> counts_;
    std::vector<std::uint32_t> touched_;
};

// What the Command Log scan finds of one player's commands; the analysis keeps it in the record.
struct CommandTally {
    int commandsFound = 0;
    std::array<int, kMinutesCounted> commandsPerMinute{};
    std::array<int, static_cast<std::size_t>(Counter::Count)> counters{};
    std::array<int, kGroupSizesCounted> finishedGroupsBySize{};
    std::uint8_t callInCount = 0;
    std::uint8_t obtainCount = 0;
    std::int32_t aiTakeoverPosition = 0;  // 0 while no takeover was seen
    NarrowText doctrineChoice;            // empty until the player chose
    // What was counted per identifier, sorted by counter and identifier (see IdCountScratch).
    std::vector<IdentifierCount> idCounts;

    int& Count(Counter c) { return counters[static_cast<std::size_t>(c)]; }
    int Count(Counter c) const { return counters[static_cast<std::size_t>(c)]; }
    // The counts of one counter, identifiers ascending.
    std::span<const IdentifierCount> IdCounts(IdCounter c) const {
        const auto first = std::lower_bound(idCounts.begin(), idCounts.end(), IdentifierCount{c, 0, 0}, CountsBefore);
        auto last = first;
        while (last != idCounts.end() && last->counter == c) ++last;
        return {first, last};
    }
    int IdCount(IdCounter c, std::uint32_t identifier) const {
        if (identifier >= kIdentifierCount) return 0;
        const IdentifierCount key{c, static_cast<std::uint16_t>(identifier), 0};
        const auto found = std::lower_bound(idCounts.begin(), idCounts.end(), key, CountsBefore);
        return found != idCounts.end() && !CountsBefore(key, *found) ? found->count : 0;
    }
};

// Written by the analysis run only; readers and reports take it as it is and return what they find.
struct PlayerRecord {
    int playerNumber = 0;        // 1-based among the non-empty entries; the player's filter row
    int slot = 0;                // 0-based among all entries, empty slots included
    int playerByte = 0;          // 232 + slot at set-up; corrected by chat and the slot check
    std::string rawName;         // the name's UTF-16LE bytes without the last byte
    WideText name;               // the whole name as the header holds it; every view shows this one
    Side side = Side::None;      // from the faction; None when the faction is unknown
    NarrowText kindText;         // "local human", "local AI", "remote human", "remote AI", "n/a"
    int kindCode = -1;           // the kind byte, signed
    NarrowText faction;          // "US", "GB", "WM", "PE" or empty
    int factionCode = 0;         // the faction byte
    bool upgradeMarker = false;  // faction upgrade seen in the entry's DATAPBGA chunk (bands 8, 9)
    NarrowText doctrine;         // "None" when the run found no doctrine choice
    int colourSlot = -1;         // index into the colour table; -1 without a side
    int lastCommandSeconds = 0;
    int totalCommands = 0;       // last sequence number + 1, raised to commandsFound when lower
    bool learnedFromChat = false;
    CommandTally tally;

    int Count(Counter c) const { return tally.Count(c); }
    int IdCount(IdCounter c, std::uint32_t identifier) const { return tally.IdCount(c, identifier); }
};

}  // namespace tarnwick
