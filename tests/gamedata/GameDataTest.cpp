// Game data: the tables of every band are built once, from the built-in rows and the data file.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/GameData.h"
#include "tests/support/NarrowTextTesting.h"
#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

using Cat = IdCategory;

bool SameTables(const IdTables& a, const IdTables& b) {
    for (const Cat category : kIdCategories) {
        for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
            if (LookupIdName(a, category, id) != LookupIdName(b, category, id) ||
                LookupPositional(a, category, id) != LookupPositional(b, category, id)) {
                return false;
            }
        }
    }
    return true;
}

TEST(GameData, DataFileRowsOverrideBuiltInRowsAndTheLaterRowWins) {
    const test::TempFolder folder;
    const auto file = folder.Write("tarnwick.dat",
                                   "0,0,UNIT,\"Sappers\",0xa,0\r\n"           // replaces Engineers
                                   "9,0,UNITCOMMAND,\"First\",0x1fe,1\r\n"    // replaces Hold Fire ...
                                   "9,0,UNITCOMMAND,\"Second\",0x1fe,0\r\n"   // ... and is replaced again
                                   "Patch X,0,UNIT,\"Y\",0x1,0\r\n"
                                   "8,2,UPGRADE,\"Only here\",0xbff,0\r\n");
    const GameData data = LoadGameData(file);
    ASSERT_EQ(data.bandNames.names.size(), 11u);
    ASSERT_EQ(data.idTables.size(), 11u);
    struct Case { VersionBand band; OperationKind operation; Cat category; std::uint32_t id; const char* name; int positional; } cases[] = {
        {0, 0, Cat::Unit, 10, "Sappers", 0},
        {1, 0, Cat::Unit, 10, "Engineers", 0},
        {9, 0, Cat::UnitCommand, 510, "Second", 0},
        {8, 0, Cat::UnitCommand, 510, "Hold Fire", 0},
        {10, 0, Cat::Unit, 1, "Y", 0},
        {10, 0, Cat::UnitCommand, 511, "Fire at Will", 0},
        {10, 1, Cat::UnitCommand, 511, "", 0},
        {8, 2, Cat::Upgrade, 3071, "Only here", 0},
        {8, 2, Cat::Upgrade, 3072, "", 0},
        {8, 0, Cat::Upgrade, 3071, "", 0},
        {11, 0, Cat::UnitCommand, 508, "Place Demolitions", 0},  // past the list: common rows only
        {11, 0, Cat::Unit, 1, "", 0},
    };
    for (const Case& c : cases) {
        const IdTables tables = GameDataIdTables(data, c.band, c.operation);
        EXPECT_EQ(LookupIdName(tables, c.category, c.id), c.name) << int(c.band) << ' ' << int(c.operation) << ' ' << c.id;
        EXPECT_EQ(LookupPositional(tables, c.category, c.id), c.positional) << int(c.band) << ' ' << c.id;
    }
}

// What the analysis looks up is exactly what building the band's tables gives.
TEST(GameData, HoldsTheTablesBuildingGivesForEveryBandAndOperation) {
    const GameData data = BuiltInGameData();
    ASSERT_EQ(data.idTables.size(), kBuiltInBandCount);
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
        for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
            EXPECT_TRUE(SameTables(GameDataIdTables(data, band, operation), BuildIdTables(band, operation, data.externalIds)))
                << int(band) << ' ' << int(operation);
        }
    }
}

// Tables taken from the game data stay valid after the game data is gone or replaced.
TEST(GameData, TablesOutliveTheGameDataTheyCameFrom) {
    IdTables kept;
    {
        GameData data = BuiltInGameData();
        kept = GameDataIdTables(data, 0, 0);
        data = GameData{};
    }
    EXPECT_EQ(LookupIdName(kept, Cat::Unit, 10), "Engineers");
}

}  // namespace
}  // namespace tarnwick
