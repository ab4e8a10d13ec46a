// The tarnwick.dat shipped with the programs: every line is read, the built-in rows keep their
// names, and today's real replays get a name for every production and doctrine choice.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "analysis/Analysis.h"
#include "gamedata/GameData.h"
#include "reports/CommandLogView.h"
#include "replay/ReplayFile.h"
#include "tests/support/RealReplays.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

constexpr VersionBand kCurrentBand = 9;

std::string ShippedText() {
    std::ifstream file(TARNWICK_SHIPPED_ID_DATA, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::size_t EntryCount(const ExternalIdData& data) {
    std::size_t count = 0;
    for (const auto& bands : data.operations)
        for (const BandEntries& band : bands)
            for (const auto& entries : band.categories) count += entries.size();
    return count;
}

TEST(ShippedIdData, EveryDataLineBecomesAnEntryOfTheCurrentBand) {
    const std::string text = ShippedText();
    ASSERT_FALSE(text.empty()) << TARNWICK_SHIPPED_ID_DATA;
    std::size_t dataLines = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (text.compare(start, 2, "//") != 0) ++dataLines;
        start = end + 2;
    }
    const GameData data = LoadGameData(TARNWICK_SHIPPED_ID_DATA);
    EXPECT_EQ(data.bandNames.names.size(), BuiltInGameData().bandNames.names.size()) << "no band is added";
    EXPECT_EQ(EntryCount(data.externalIds), dataLines) << "a data line was skipped";
    const BandEntries& current = data.externalIds.operations[kNoOperation][kCurrentBand];
    EXPECT_EQ(current.categories[static_cast<std::size_t>(IdCategory::Unit)].size() +
                  current.categories[static_cast<std::size_t>(IdCategory::CommandTree)].size(),
              dataLines);
}

TEST(ShippedIdData, BuiltInRowsOfTheCurrentBandKeepTheirNames) {
    const GameData data = LoadGameData(TARNWICK_SHIPPED_ID_DATA);
    for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
        const IdTables builtIn = BuildIdTables(kCurrentBand, operation, InitExternalIdData());
        const IdTables shipped = BuildIdTables(kCurrentBand, operation, data.externalIds);
        for (const IdCategory category : kIdCategories) {
            for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
                const NarrowView name = LookupIdName(builtIn, category, id);
                if (name.empty()) continue;
                EXPECT_EQ(LookupIdName(shipped, category, id), name)
                    << "operation " << int(operation) << " " << IdCategoryKeyword(category) << " " << id;
                EXPECT_EQ(LookupPositional(shipped, category, id), LookupPositional(builtIn, category, id));
            }
        }
    }
}

class ShippedNamesOnRealReplays : public testing::TestWithParam<const char*> {};

TEST_P(ShippedNamesOnRealReplays, EveryProductionAndDoctrineChoiceHasAName) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    const Result<Replay> loaded = LoadReplayFile(path);
    ASSERT_TRUE(loaded);
    const Replay& replay = *loaded;
    const AnalysisResult result = RunAnalysis(replay, {}, LoadGameData(TARNWICK_SHIPPED_ID_DATA));
    ASSERT_EQ(result.tablesBand, kCurrentBand);
    int named = 0;
    for (const LogEntry& entry : result.logEntries) {
        // Truck call-ins are named by the scan itself, not by the unit table.
        if (entry.commandClass == CommandClass::Production && entry.text.starts_with("calls in ")) continue;
        if (entry.commandClass == CommandClass::Production)
            EXPECT_FALSE(LookupIdName(result.tables, IdCategory::Unit, entry.identifier).empty()) << Utf8FromUtf16(LogLine(entry));
        else if (entry.commandClass == CommandClass::DoctrineChoice)
            EXPECT_FALSE(LookupIdName(result.tables, IdCategory::CommandTree, entry.identifier).empty())
                << Utf8FromUtf16(LogLine(entry));
        else
            continue;
        ++named;
    }
    EXPECT_GT(named, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, ShippedNamesOnRealReplays, testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
