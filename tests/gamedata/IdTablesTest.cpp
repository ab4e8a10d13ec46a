// Identifier tables: the known built-in rows per band and operation, the build order, and safe lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "gamedata/BandNames.h"
#include "gamedata/BuiltInIdRows.h"
#include "gamedata/ExternalIdData.h"
#include "gamedata/IdTables.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using Cat = IdCategory;
const std::vector<int> kOldBands = {0, 1, 2};
const std::vector<int> kAllBuiltInBandsButSeven = {0, 1, 2, 3, 4, 5, 6, 8, 9};

// A row the game data is known to have: one identifier per band, in one category and operation.
struct KnownRow {
    Cat category;
    OperationKind operation;
    const char* name;
    std::map<int, std::vector<int>> identifiersByBand;
    int positional = 0;
};

// Written out independently of the compiled-in data: the rows whose numbers are published.
std::vector<KnownRow> KnownRows() {
    std::vector<KnownRow> rows;
    const std::pair<int, const char*> oldUnits[] = {
        {10, "Engineers"}, {15, "Heavy Machine Gun Team"}, {29, "Mortar Team"}, {35, "Riflemen"}, {41, "Sniper"},
        {47, "Jeep"}, {48, "M10 Tank Destroyer"}, {50, "M1 57mm Anti-Tank Gun"}, {54, "M3 Halftrack"},
        {55, "M4 Sherman"}, {57, "M4 'Crocodile' Sherman"}, {59, "M8 Armored Car"}, {66, "Grenadiers"},
        {68, "MG42 Heavy Machine Gun"}, {83, "Knight's Cross Holders"}, {86, "Gr. 34 8cm Mortar Team"},
        {87, "Officer"}, {88, "Pioneers"}, {89, "Sniper"}, {97, "Volksgrenadiers"},
        {103, "150mm Nebelwerfer Rocket Battery"}, {104, "Pak 38 50mm Anti-Tank Gun"}, {113, "Goliath"},
        {114, "sdkfz 251 Halftrack"}, {119, "Motorcycle"}, {122, "Ostwind Flakpanzer"}, {124, "Panther"},
        {125, "Panzer IV"}, {126, "sdkfz 234 Armored Car"}, {132, "Stug IV"}};
    // The old units keep the same identifier in bands 0, 1 and 2.
    for (const auto& [id, name] : oldUnits) rows.push_back({Cat::Unit, 0, name, {{0, {id}}, {1, {id}}, {2, {id}}}});

    const std::tuple<int, const char*, int> oldAbilities[] = {
        {0, "Field Repairs", 0}, {3, "Air Reconnaissance", 1}, {4, "Bombing Run", 1}, {5, "Strafing Run", 1},
        {20, "Howitzer Shoot", 1}, {21, "Airdrop M1 57mm Anti-Tank Gun", 1}, {22, "Paratroopers", 1},
        {27, "Supply Drops", 1}, {32, "Call in Rangers", 1}, {46, "Allied War Machine", 0},
        {48, "280mm Rocket Barrage", 1}, {52, "Inspired Assault", 0}, {55, "Manpower Blitz", 0},
        {59, "Defensive Bombardment", 1}, {61, "Tiger Ace", 1}, {62, "Infantry Assault Team", 1},
        {63, "Urban Assault Support", 1}, {64, "Armor Assault Force", 1}, {69, "Firestorm", 1},
        {73, "V1 Rocket Attack", 1}, {74, "Blitzkrieg", 0}, {76, "Call for M4 Sherman Calliope Reinforcement", 1},
        {86, "For the Fatherland!", 0}, {94, "Call for Pershing Reinforcement", 1}, {95, "Off-Map Combat Group", 1},
        {102, "Propaganda War", 1}};
    for (const auto& [id, name, positional] : oldAbilities) {
        rows.push_back({Cat::SpecialAbility, 0, name, {{0, {id}}, {1, {id}}, {2, {id}}}, positional});
    }

    // The telling rows, beyond bands 0 to 2 where the lists above already hold them.
    rows.push_back({Cat::Unit, 0, "Riflemen", {{3, {38}}, {4, {38}}, {5, {41}}, {6, {41}}, {8, {48}}, {9, {48}}}});
    rows.push_back({Cat::Unit, 0, "Engineers", {{3, {10}}, {4, {10}}, {5, {10}}, {6, {10}}, {8, {10}}, {9, {10}}}});
    rows.push_back({Cat::Unit, 0, "Panzer IV", {{3, {195}}, {4, {195}}, {5, {203}}, {6, {203}}, {8, {243}}, {9, {243}}}});
    rows.push_back({Cat::Unit, 0, "Infantry Section", {{3, {102}}, {4, {102}}, {5, {107}}, {6, {107}}, {8, {123}}, {9, {123}}}});
    rows.push_back({Cat::Building, 0, "Barracks",
                    {{0, {1118}}, {1, {1118}}, {2, {1122}}, {3, {1460}}, {4, {1460}}, {5, {1461}}, {6, {1461}}, {8, {1505}}, {9, {1505}}}});
    rows.push_back({Cat::CommandTree, 0, "Airborne Company",
                    {{0, {0}}, {1, {0}}, {2, {0}}, {3, {2}}, {4, {2}}, {5, {2}}, {6, {2}}, {8, {2}}, {9, {2}}}});
    rows.push_back({Cat::CommandTree, 0, "Blitzkrieg Doctrine",
                    {{0, {144}}, {1, {144}}, {2, {144}}, {3, {177}}, {4, {177}}, {5, {177}}, {6, {177}}, {8, {185}}, {9, {186}}}});
    rows.push_back({Cat::Upgrade, 0, "Mk2 Grenades",
                    {{0, {30}}, {1, {30}}, {2, {30}}, {3, {32}}, {4, {32}}, {5, {32}}, {6, {32}}, {8, {32}}, {9, {32}}}});
    rows.push_back({Cat::SpecialAbility, 0, "Strafing Run", {{3, {4}}, {4, {4}}, {5, {4}}, {6, {4}}, {8, {8}}, {9, {8}}}, 1});
    rows.push_back({Cat::SpecialAbility, 0, "Field Repairs", {{3, {0}}, {4, {0}}, {5, {0}}, {6, {0}}, {8, {1}}, {9, {1}}}, 0});
    // Throw Grenade has two identifiers in bands 0 to 2 and three later ones. The middle
    // identifier differs in each of bands 3 to 6, which tells those bands apart.
    rows.push_back({Cat::UnitCommand, 0, "Throw Grenade",
                    {{0, {37, 70}}, {1, {37, 70}}, {2, {37, 70}}, {3, {36, 76, 145}}, {4, {36, 77, 146}},
                     {5, {36, 78, 147}}, {6, {36, 79, 150}}, {8, {40, 85, 163}}, {9, {40, 85, 163}}}, 1});
    rows.push_back({Cat::UnitCommand, 0, "Become Mobile", {{3, {2816}}, {4, {2816}}, {5, {2816}}, {6, {2816}}, {8, {2816}}, {9, {2816}}}});
    // Identifiers given twice: the later name stands (positional unpublished, so 0).
    rows.push_back({Cat::UnitCommand, 0, "Scorched Earth", {{3, {169}}}});
    rows.push_back({Cat::Building, 0, "Supply Yard", {{5, {1486}}, {6, {1486}}}});
    rows.push_back({Cat::Upgrade, 0, "Defensive Bonus 3 (squad)", {{8, {243}}, {9, {243}}}});

    const std::pair<int, const char*> assaultUnits[] = {
        {113, "Aggressor Commando"}, {115, "Saboteur Engineer"}, {118, "Field Medic"}, {120, "Inspirational Officer"},
        {122, "Storm Heavy Weapons Specialist"}, {126, "Marksman Sniper"}, {128, "Illuminator Recon"},
        {379, "Storm Heavy Weapons Specialist"}, {383, "Field Medic"}, {385, "Inspirational Officer"},
        {387, "Saboteur Pioneer"}, {389, "Marksman Sniper"}, {391, "Aggressor Commando"}, {395, "Illuminator Recon"}};
    // Operation 3 rows exist only for bands 8 and 9. The same name can appear under two
    // identifiers, such as Field Medic at 118 and 383.
    for (const auto& [id, name] : assaultUnits) rows.push_back({Cat::Unit, 3, name, {{8, {id}}, {9, {id}}}});
    rows.push_back({Cat::UnitCommand, 3, "Vital Shot", {{8, {12}}, {9, {12}}}, 1});
    return rows;
}

using SlotKey = std::tuple<Cat, std::uint32_t>;

// What a build of the band and operation must hold, slot by slot; every other slot is empty.
std::map<SlotKey, IdSlot> ExpectedSlots(int band, OperationKind operation) {
    std::map<SlotKey, IdSlot> slots;
    if (operation == 0) {
        const char* common[] = {"Place Demolitions", "Detonate Demolitions", "Hold Fire", "Fire at Will"};
        for (std::uint32_t i = 0; i < 4; ++i) slots[{Cat::UnitCommand, 508 + i}] = IdSlot{common[i], 0};
    }
    for (const KnownRow& row : KnownRows()) {
        if (row.operation != operation) continue;
        const auto it = row.identifiersByBand.find(band);
        if (it == row.identifiersByBand.end()) continue;
        for (const int id : it->second) {
            slots[{row.category, static_cast<std::uint32_t>(id)}] = IdSlot{row.name, static_cast<std::uint8_t>(row.positional)};
        }
    }
    return slots;
}

// Rows must be strictly ascending by identifier, so none are duplicated. Then every identifier
// from 0 to kIdentifierCount-1 is looked up, and any identifier not in expected must give "" and
// 0.
void ExpectTablesHoldExactly(const IdTables& tables, const std::map<SlotKey, IdSlot>& expected, const std::string& where) {
    for (const Cat category : kIdCategories) {
        const std::span<const ExternalIdEntry> rows = IdRows(tables, category);
        for (std::size_t i = 1; i < rows.size(); ++i) ASSERT_LT(rows[i - 1].identifier, rows[i].identifier) << where;
        for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
            const auto it = expected.find({category, id});
            const NarrowView name = it == expected.end() ? "" : NarrowView(it->second.name);
            const int positional = it == expected.end() ? 0 : it->second.positional;
            EXPECT_EQ(LookupIdName(tables, category, id), name) << where << ' ' << IdCategoryKeyword(category) << ' ' << id;
            EXPECT_EQ(LookupPositional(tables, category, id), positional) << where << ' ' << IdCategoryKeyword(category) << ' ' << id;
        }
    }
}

// Every band (and an external band 10) with every operation kind: the known rows, the common
// rows with operation 0 only, operation rows for bands 8 and 9 only, and nothing else.
TEST(BuiltInIdRows, EachBandAndOperationHoldsExactlyTheKnownRows) {
    // Band 10 is added with empty entry lists, so the build covers an external band. No known row
    // lists band 10, which leaves only the common rows for operation 0.
    BandNameList bands = InitBandNameList();
    ExternalIdData external = InitExternalIdData();
    bands.names.push_back("Patch X");
    // Every operation needs a slot for the new band; otherwise band 10 would have no entry list to
    // build from.
    for (auto& operation : external.operations) operation.resize(bands.names.size());
    for (int band = 0; band <= 10; ++band) {
        for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
            const IdTables tables = BuildIdTables(static_cast<VersionBand>(band), operation, external);
            ExpectTablesHoldExactly(tables, ExpectedSlots(band, operation),
                                    "band " + std::to_string(band) + " operation " + std::to_string(operation));
        }
    }
}

// The text is what the data-file reader takes: read back, it gives exactly the compiled rows in
// their order, and no band beyond the ten.
TEST(BuiltInIdRows, TextReadsBackAsTheCompiledRows) {
    const std::string text = BuiltInIdRowsText();
    EXPECT_TRUE(text.starts_with("\r\n// 1.0 - 1.2\r\n0,0,UNIT,\"Engineers\",0xa,0\r\n"));
    // Band 7's section is empty: its header is followed directly by the blank line that ends it,
    // then by band 8's header.
    EXPECT_NE(text.find("\r\n\r\n// 2.400\r\n\r\n// 2.500 - 2.502\r\n"), std::string::npos);
    BandNameList bands = InitBandNameList();
    ExternalIdData parsed = InitExternalIdData();
    ApplyIdDataText(text, bands, parsed);
    EXPECT_EQ(bands.names.size(), kBuiltInBandCount);
    std::vector<std::tuple<int, int, Cat, int, std::string, int>> reread;
    for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
        for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
            for (const Cat category : kIdCategories) {
                for (const ExternalIdEntry& entry : parsed.operations[operation][band].categories[static_cast<std::size_t>(category)]) {
                    reread.emplace_back(band, operation, category, entry.identifier,
                                        std::string(entry.name.data(), entry.name.size()), entry.positional);
                }
            }
        }
    }
    // The re-read rows are sorted before comparing. The compiled list must already be sorted, so
    // the two lists match only if they hold the same rows.
    std::sort(reread.begin(), reread.end());
    std::vector<std::tuple<int, int, Cat, int, std::string, int>> compiled;
    for (const BuiltInIdRow& row : BuiltInIdRows()) {
        compiled.emplace_back(row.band, row.operation, row.category, row.identifier, row.name, row.positional);
    }
    EXPECT_TRUE(std::is_sorted(compiled.begin(), compiled.end()));
    EXPECT_EQ(reread, compiled);
    EXPECT_GT(compiled.size(), 300u);
}

TEST(BuiltInIdRows, BandAndOperationSelectTheirRowsOnly) {
    std::size_t total = 0;
    // The loops run one past the last band and the last operation. Those calls must give no rows,
    // so total counts only real rows and must equal the full list.
    for (int band = 0; band <= kBuiltInBandCount; ++band) {
        for (OperationKind operation = 0; operation <= kOperationKindCount; ++operation) {
            for (const BuiltInIdRow& row : BuiltInIdRows(static_cast<VersionBand>(band), operation)) {
                EXPECT_EQ(row.band, band);
                EXPECT_EQ(row.operation, operation);
                ++total;
            }
        }
    }
    EXPECT_EQ(total, BuiltInIdRows().size());
    EXPECT_TRUE(BuiltInIdRows(7, 0).empty()) << "2.400 has no rows of its own";
    EXPECT_FALSE(BuiltInIdRows(9, 3).empty());
}

// Compares one category over the whole identifier range, names and positional bytes alike.
bool SameCategory(const IdTables& a, const IdTables& b, Cat category) {
    for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
        if (LookupIdName(a, category, id) != LookupIdName(b, category, id) ||
            LookupPositional(a, category, id) != LookupPositional(b, category, id)) {
            return false;
        }
    }
    return true;
}

// Bands that share a row set must build the same table; the pairs the known rows can tell apart
// must differ.
TEST(BuiltInIdRows, BandsWithIdenticalRowsAgreeAndTellingBandsDiffer) {
    const ExternalIdData none = InitExternalIdData();
    std::vector<IdTables> built;
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) built.push_back(BuildIdTables(band, 0, none));
    // Groups of bands whose built tables must agree category by category, with band 0's table as
    // the reference in the Unit group {0, 1, 2}.
    struct Group { Cat category; std::vector<int> bands; } identical[] = {
        {Cat::Unit, {0, 1, 2}}, {Cat::Unit, {3, 4}}, {Cat::Unit, {5, 6}}, {Cat::Unit, {8, 9}},
        {Cat::Building, {0, 1}}, {Cat::Building, {3, 4}}, {Cat::Building, {8, 9}},
        {Cat::CommandTree, {0, 1, 2}}, {Cat::CommandTree, {3, 4, 5, 6}},
        {Cat::Upgrade, {0, 1, 2}}, {Cat::Upgrade, {3, 4, 5, 6}}, {Cat::Upgrade, {8, 9}},
        {Cat::SpecialAbility, {0, 1, 2}}, {Cat::SpecialAbility, {8, 9}},
        {Cat::UnitCommand, {0, 1, 2}}, {Cat::UnitCommand, {8, 9}}};
    for (const Group& group : identical) {
        for (const int band : group.bands) {
            EXPECT_TRUE(SameCategory(built[group.bands[0]], built[band], group.category))
                << IdCategoryKeyword(group.category) << " bands " << group.bands[0] << " and " << band;
        }
    }
    // Each pair is told apart by a known row. Building bands 1 and 2 differ through Barracks at
    // 1118 versus 1122. CommandTree bands 8 and 9 differ through Blitzkrieg Doctrine at 185 versus
    // 186. The UnitCommand pairs differ through Throw Grenade's middle identifier.
    struct Pair { Cat category; int a; int b; } differing[] = {
        {Cat::Building, 1, 2}, {Cat::CommandTree, 8, 9},
        {Cat::UnitCommand, 3, 4}, {Cat::UnitCommand, 4, 5}, {Cat::UnitCommand, 5, 6}, {Cat::UnitCommand, 3, 6}};
    for (const Pair& pair : differing) {
        EXPECT_FALSE(SameCategory(built[pair.a], built[pair.b], pair.category))
            << IdCategoryKeyword(pair.category) << " bands " << pair.a << " and " << pair.b;
    }
}

TEST(IdTables, TellingRowsSitUnderTheirBandsNumbers) {
    const ExternalIdData none = InitExternalIdData();
    // -1 marks band 7, which has no rows of its own and is skipped.
    struct Case { Cat category; const char* name; int identifiers[10]; } cases[] = {
        {Cat::Unit, "Riflemen", {35, 35, 35, 38, 38, 41, 41, -1, 48, 48}},
        {Cat::Unit, "Panzer IV", {125, 125, 125, 195, 195, 203, 203, -1, 243, 243}},
        {Cat::Building, "Barracks", {1118, 1118, 1122, 1460, 1460, 1461, 1461, -1, 1505, 1505}},
        {Cat::CommandTree, "Blitzkrieg Doctrine", {144, 144, 144, 177, 177, 177, 177, -1, 185, 186}},
    };
    for (const Case& c : cases) {
        for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
            if (c.identifiers[band] < 0) continue;
            EXPECT_EQ(LookupIdName(BuildIdTables(band, 0, none), c.category, c.identifiers[band]), c.name)
                << c.name << " band " << int(band);
        }
    }
    // In band 8, Unit 35 is empty because Riflemen sit at 48 there. In band 2, 48 is still M10
    // Tank Destroyer.
    EXPECT_EQ(LookupIdName(BuildIdTables(8, 0, none), Cat::Unit, 35), "");
    EXPECT_EQ(LookupIdName(BuildIdTables(2, 0, none), Cat::Unit, 48), "M10 Tank Destroyer");
}

TEST(IdTables, LookupsOutsideTheTablesGiveNothing) {
    // A default-constructed IdTables must answer lookups with "" and 0, not fail.
    const IdTables empty;  // before the first build
    EXPECT_EQ(LookupIdName(empty, Cat::Unit, 10), "");
    EXPECT_EQ(LookupPositional(empty, Cat::UnitCommand, 508), 0);
    const IdTables built = BuildIdTables(9, 0, InitExternalIdData());
    // 3071 is in range but has no UnitCommand row in band 9. The other identifiers lie beyond the
    // table, up to the largest 32-bit value, and all must give nothing.
    for (const std::uint32_t id : {3071u, 3072u, 4095u, 65535u, 0xFFFFFFFFu}) {
        EXPECT_EQ(LookupIdName(built, Cat::UnitCommand, id), "") << id;
        EXPECT_EQ(LookupPositional(built, Cat::UnitCommand, id), 0) << id;
    }
    // Category 6 lies one past the six categories and must give an empty name.
    EXPECT_EQ(LookupIdName(built, static_cast<Cat>(6), 10), "");
}

// Each entry is (operation, band, category, entry). An ExternalIdEntry is written as {name,
// identifier, positional}.
struct OverlayCase {
    const char* name;
    std::vector<std::tuple<OperationKind, VersionBand, Cat, ExternalIdEntry>> entries;
    VersionBand band;
    OperationKind operation;
    Cat category;
    std::uint32_t identifier;
    const char* expectedName;
    int expectedPositional;
};

class ExternalOverlay : public testing::TestWithParam<OverlayCase> {};

TEST_P(ExternalOverlay, IsLaidOverTheBuiltInRows) {
    BandNameList bands = InitBandNameList();
    // Band "Patch X" is added and every operation resized first, so that entries for band 10 have
    // a place.
    ExternalIdData external = InitExternalIdData();
    bands.names.push_back("Patch X");
    for (auto& operation : external.operations) operation.resize(bands.names.size());
    for (const auto& [operation, band, category, entry] : GetParam().entries) {
        AddExternalEntry(external, operation, band, category, entry);
    }
    const IdTables tables = BuildIdTables(GetParam().band, GetParam().operation, external);
    EXPECT_EQ(LookupIdName(tables, GetParam().category, GetParam().identifier), GetParam().expectedName);
    EXPECT_EQ(LookupPositional(tables, GetParam().category, GetParam().identifier), GetParam().expectedPositional);
}

// Worked cases: an empty name blanks Engineers in band 0 only. Positional 2 stays 2 in the table,
// although export writes 1. Band 7's entry for 510 replaces Hold Fire. The last case gives
// identifier 3072, operation 4 and band 11, which are all out of range and dropped, and band 0 has
// no built-in Unit 1, so the lookup gives "".
INSTANTIATE_TEST_SUITE_P(
    Table, ExternalOverlay,
    testing::Values(
        OverlayCase{"RenamesInItsBand", {{0, 0, Cat::Unit, {"X", 10, 0}}}, 0, 0, Cat::Unit, 10, "X", 0},
        OverlayCase{"LeavesOtherBands", {{0, 0, Cat::Unit, {"X", 10, 0}}}, 1, 0, Cat::Unit, 10, "Engineers", 0},
        OverlayCase{"LeavesOtherOperations", {{1, 8, Cat::Unit, {"X", 10, 0}}}, 8, 0, Cat::Unit, 10, "Engineers", 0},
        OverlayCase{"EmptyNameRemovesBuiltIn", {{0, 0, Cat::Unit, {"", 10, 0}}}, 0, 0, Cat::Unit, 10, "", 0},
        OverlayCase{"LaterEntryStands", {{0, 2, Cat::Unit, {"A", 7, 0}}, {0, 2, Cat::Unit, {"B", 7, 0}}}, 2, 0, Cat::Unit, 7, "B", 0},
        OverlayCase{"ClearsPositional", {{0, 0, Cat::SpecialAbility, {"Strafing Run", 5, 0}}}, 0, 0, Cat::SpecialAbility, 5, "Strafing Run", 0},
        OverlayCase{"KeepsPositionalByte", {{0, 0, Cat::UnitCommand, {"Y", 3000, 2}}}, 0, 0, Cat::UnitCommand, 3000, "Y", 2},
        OverlayCase{"NoPositionalOutsideFlaggedCategories", {{0, 0, Cat::Upgrade, {"Z", 1, 1}}}, 0, 0, Cat::Upgrade, 1, "Z", 0},
        OverlayCase{"BeatsCommonRow", {{0, 7, Cat::UnitCommand, {"Hold", 510, 1}}}, 7, 0, Cat::UnitCommand, 510, "Hold", 1},
        OverlayCase{"ExternalBandKeepsCommonRows", {{0, 10, Cat::Unit, {"X", 10, 0}}}, 10, 0, Cat::UnitCommand, 511, "Fire at Will", 0},
        OverlayCase{"ExternalBandEntry", {{0, 10, Cat::Unit, {"X", 10, 0}}}, 10, 0, Cat::Unit, 10, "X", 0},
        OverlayCase{"OperationOnOtherBandHasOnlyEntries", {{2, 3, Cat::CommandTree, {"Q", 4, 0}}}, 3, 2, Cat::CommandTree, 4, "Q", 0},
        OverlayCase{"OutOfRangeEntryIsDropped", {{0, 0, Cat::Unit, {"X", 3072, 0}}, {4, 0, Cat::Unit, {"X", 1, 0}}, {0, 11, Cat::Unit, {"X", 1, 0}}}, 0, 0, Cat::Unit, 1, "", 0}),
    [](const testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

TEST(IdCategories, KeywordsRoundTripCaseSensitively) {
    // Keywords are listed in kIdCategories order. Only the last two, SPECIALABILITY and
    // UNITCOMMAND, carry a positional byte.
    const char* keywords[] = {"UNIT", "BUILDING", "COMMANDTREE", "UPGRADE", "SPECIALABILITY", "UNITCOMMAND"};
    for (std::size_t i = 0; i < kIdCategoryCount; ++i) {
        EXPECT_EQ(IdCategoryKeyword(kIdCategories[i]), keywords[i]);
        EXPECT_EQ(IdCategoryFromKeyword(keywords[i]), kIdCategories[i]);
        EXPECT_EQ(CarriesPositional(kIdCategories[i]), i >= 4);
    }
    // Matching is exact: lowercase, empty and trailing-space keywords are all refused.
    EXPECT_FALSE(IdCategoryFromKeyword("unit"));
    EXPECT_FALSE(IdCategoryFromKeyword(""));
    EXPECT_FALSE(IdCategoryFromKeyword("UNIT "));
}

}  // namespace
}  // namespace tarnwick
