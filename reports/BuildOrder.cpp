// Build orders from the Command Log's entries and the identifier tables.
#include "reports/BuildOrder.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Each build-order class maps to its verb, its key, the table its identifiers are looked up in,
// and the word used when the lookup finds no name. Defenses share the building table, and the two
// upgrade classes share one verb, so only the key tells them apart.
constexpr std::array<BuildOrderClass, 7> kBuildOrderClasses = {{
    {CommandClass::Production, "produces", "production", IdCategory::Unit, "unit"},
    {CommandClass::Building, "builds", "building", IdCategory::Building, "building"},
    {CommandClass::Defenses, "lays down", "defenses", IdCategory::Building, "building"},
    {CommandClass::UnitUpgrade, "researches", "unitUpgrade", IdCategory::Upgrade, "upgrade"},
    {CommandClass::GlobalUpgrade, "researches", "globalUpgrade", IdCategory::Upgrade, "upgrade"},
    {CommandClass::DoctrineChoice, "chooses", "doctrineChoice", IdCategory::CommandTree, "doctrine"},
    {CommandClass::AbilityObtained, "unlocks", "abilityObtained", IdCategory::CommandTree, "ability"},
}};

}  // namespace

// Classes not in the table give nullopt, which makes BuildOrder and FindKeyTimings skip the entry.
std::optional<BuildOrderClass> BuildOrderClassOf(CommandClass commandClass) {
    for (const BuildOrderClass& row : kBuildOrderClasses)
        if (row.commandClass == commandClass) return row;
    return std::nullopt;
}

// untilSeconds is inclusive: with 300, an entry at 300 s stays and one at 301 s goes.
std::vector<BuildOrderEntry> BuildOrder(const std::vector<LogEntry>& entries, const IdTables& tables,
                                        int playerNumber, std::optional<int> untilSeconds) {
    std::vector<BuildOrderEntry> order;
    for (const LogEntry& entry : entries) {
        if (playerNumber != kAllPlayers && entry.playerNumber != playerNumber) continue;
        if (untilSeconds && entry.seconds > *untilSeconds) continue;
        const std::optional<BuildOrderClass> kind = BuildOrderClassOf(entry.commandClass);
        if (!kind) continue;
        std::string_view verb = kind->verb;
        NarrowText name(LookupIdName(tables, kind->category, entry.identifier));
        // An entry's own words replace both the verb and the looked-up name.
        if (!entry.ownWords.name.empty()) {
            verb = entry.ownWords.verb;
            name = entry.ownWords.name;
        } else if (name.empty()) {
            // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "#" + a temporary.
            name = kind->unnamedKind;
            name += " #";
            name += DecimalText(entry.identifier);
        }
        order.push_back({entry.seconds, entry.playerNumber, entry.commandClass, entry.identifier, verb, std::move(name),
                         entry.position});
    }
    // The sort compares seconds only, so steps in the same second keep their log order, and the
    // players' steps interleave by time.
    std::stable_sort(order.begin(), order.end(),
                     [](const BuildOrderEntry& a, const BuildOrderEntry& b) { return a.seconds < b.seconds; });
    return order;
}

NarrowText BuildOrderStepText(const BuildOrderEntry& step) {
    // The verb "builds" and the name "Barracks" give "builds Barracks".
    NarrowText text(step.verb.data(), step.verb.size());
    text += ' ';
    text += step.name;
    return text;
}

namespace {

// The buildings that open a faction's tiers, by their names in the identifier data.
constexpr NarrowView kTierBuildings[] = {
    "Barracks", "Weapons Support Center", "Motor Pool", "Tank Depot",                          // US
    "Wehrmacht Quarters", "Krieg Barracks", "Sturm Armory", "Panzer Command",                  // WM
    "Kampfgruppe Kompanie", "Panzer-Jager Kommand", "Panzer-Support Kommand", "Kampfkraft Centre",  // PE
};

// The British tier up by producing command trucks instead of building.
constexpr NarrowView kTierTrucks[] = {"Field Support Truck", "Armor Command Truck"};

// Only steps with the "building" key count as tier buildings, so defenses never do. Trucks count
// only when produced.
bool IsTierStep(const BuildOrderEntry& step, std::string_view kindKey) {
    if (kindKey == "building") return std::find(std::begin(kTierBuildings), std::end(kTierBuildings), step.name) != std::end(kTierBuildings);
    return kindKey == "production" && std::find(std::begin(kTierTrucks), std::end(kTierTrucks), step.name) != std::end(kTierTrucks);
}

// Words that name a vehicle among the units produced; infantry names hold none of them.
constexpr NarrowView kVehicleWords[] = {
    "Jeep", "Halftrack", "Armored Car", "Armoured Car", "Sherman", "Hellcat", "Stuart", "Staghound", "Light Tank", "Support Tank",
    "Kangaroo", "Carrier", "Priest", "Cromwell", "Churchill", "Firefly", "Tetrarch", "Pershing", "Jackson",
    "Wolverine", "M10", "M26", "Sdkfz", "Puma", "Motorcycle", "Schwimmwagen", "Kettenkrad", "Hetzer", "Marder",
    "Stug", "StuG", "Panzer IV", "Panther", "Tiger", "Ostwind", "Wirbelwind", "Flakpanzer", "Nashorn", "Hummel",
    "Geschutzwagen", "Jagdpanther", "Brummbar", "Bergetiger", "Truck",
};

// Plain case-sensitive substring test, which is why both "Stug" and "StuG" are listed: "Sherman
// Firefly" matches on "Sherman", while "Panzer Grenadiers" matches nothing.
bool NamesVehicle(NarrowView name) {
    for (const NarrowView word : kVehicleWords)
        if (name.find(word) != NarrowView::npos) return true;
    return false;
}

}  // namespace

// Each timing keeps the first matching step in the given order. That step is the earliest when the
// order comes from BuildOrder, which sorts by seconds.
KeyTimings FindKeyTimings(const std::vector<BuildOrderEntry>& order) {
    KeyTimings timings;
    for (const BuildOrderEntry& step : order) {
        const std::optional<BuildOrderClass> kind = BuildOrderClassOf(step.commandClass);
        if (!kind) continue;
        if (kind->key == "doctrineChoice" && !timings.doctrineSeconds) timings.doctrineSeconds = step.seconds;
        const bool tier = IsTierStep(step, kind->key);
        // "Truck" is a vehicle word, so without the tier test a produced "Field Support Truck"
        // would become the first vehicle. The "calls in" verb comes from an entry's own words,
        // whatever its class.
        if ((kind->key == "production" || step.verb == "calls in") && !timings.firstVehicleSeconds && !tier &&
            NamesVehicle(step.name))
            timings.firstVehicleSeconds = step.seconds;
        // A tier building listed again later is ignored, so each keeps its first time. The list
        // stays in the order the buildings were first seen.
        const bool seen = std::any_of(timings.tierBuildings.begin(), timings.tierBuildings.end(),
                                      [&](const auto& built) { return built.second == step.name; });
        if (tier && !seen) timings.tierBuildings.emplace_back(step.seconds, step.name);
    }
    return timings;
}

NarrowText KeyTimingsText(const KeyTimings& timings) {
    // Doctrine at 240 s, no vehicle and a Barracks at 60 s give "Doctrine at " plus the short form
    // of 240 s, then ", no vehicle", then ", Barracks at " plus the short form of 60 s.
    NarrowText text = timings.doctrineSeconds ? "Doctrine at " + FormatShortGameTime(*timings.doctrineSeconds)
                                              : NarrowText("No doctrine");
    text += timings.firstVehicleSeconds ? ", first vehicle at " + FormatShortGameTime(*timings.firstVehicleSeconds)
                                        : NarrowText(", no vehicle");
    for (const auto& [seconds, name] : timings.tierBuildings) {
        text += ", ";
        text += name;
        text += " at ";
        text += FormatShortGameTime(seconds);
    }
    return text;
}

}  // namespace tarnwick
