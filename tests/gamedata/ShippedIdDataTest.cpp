// The tarnwick.dat shipped with the programs: every line is read, the built-in rows keep their
// names but for the ones it replaces on purpose, and today's real replays get a name for every
// production and doctrine choice and for every building and upgrade the file names.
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

// Checks the shipped id data file against the loader, the built-in tables and real recordings. The
// first test counts the file's non-comment lines and requires each one to become an entry of band
// 9 with no operation. The second builds tables for every operation from the initial and the
// loaded data, and requires every built-in name to survive except rows listed in kReplacedRows.
// The parameterized tests run the full analysis on each real recording with the loaded data and
// check that log entries carry names. Each test loads the file itself through LoadGameData.
constexpr VersionBand kCurrentBand = 9;

std::string ShippedText() {
    // The file is read in binary, so the CR LF line ends reach the line check unchanged.
    std::ifstream file(TARNWICK_SHIPPED_ID_DATA, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::size_t EntryCount(const ExternalIdData& data) {
    // Entries are summed across every operation, every band and every category.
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
    // Every line, the last included, must end in CR LF or `find` returns npos. Lines starting "//"
    // are comments, and any other line, even a blank one, counts as a data line.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (text.compare(start, 2, "//") != 0) ++dataLines;
        start = end + 2;
    }
    const GameData data = LoadGameData(TARNWICK_SHIPPED_ID_DATA);
    EXPECT_EQ(data.bandNames.names.size(), BuiltInGameData().bandNames.names.size()) << "no band is added";
    // Equal totals here and below mean no line was dropped, and every entry landed in no-operation
    // band 9 under one of the four categories.
    EXPECT_EQ(EntryCount(data.externalIds), dataLines) << "a data line was skipped";
    const BandEntries& current = data.externalIds.operations[kNoOperation][kCurrentBand];
    std::size_t currentEntries = 0;
    for (const IdCategory category : {IdCategory::Unit, IdCategory::CommandTree, IdCategory::Building, IdCategory::Upgrade})
        currentEntries += current.categories[static_cast<std::size_t>(category)].size();
    EXPECT_EQ(currentEntries, dataLines);
}

// Rows of the current band that today's replays contradict: the file's name wins, the built-in
// row stays as it is for anyone loading no file.
struct ReplacedRow {
    IdCategory category;
    std::uint32_t identifier;
    const char* builtIn;
    const char* shipped;
};
// The single replaced row: upgrade 243.
constexpr ReplacedRow kReplacedRows[] = {
    {IdCategory::Upgrade, 243, "Defensive Bonus 3 (squad)", "Logistik Kompanie Upgrade"},
};

// Linear search of kReplacedRows; returns nullptr for any row not replaced.
const ReplacedRow* ReplacedRowOf(IdCategory category, std::uint32_t identifier) {
    for (const ReplacedRow& row : kReplacedRows)
        if (row.category == category && row.identifier == identifier) return &row;
    return nullptr;
}

TEST(ShippedIdData, BuiltInRowsOfTheCurrentBandKeepTheirNames) {
    const GameData data = LoadGameData(TARNWICK_SHIPPED_ID_DATA);
    for (OperationKind operation = 0; operation < kOperationKindCount; ++operation) {
        const IdTables builtIn = BuildIdTables(kCurrentBand, operation, InitExternalIdData());
        const IdTables shipped = BuildIdTables(kCurrentBand, operation, data.externalIds);
        for (const IdCategory category : kIdCategories) {
            for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
                const NarrowView name = LookupIdName(builtIn, category, id);
                // Identifiers with no built-in name are skipped, so the file may add names freely.
                if (name.empty()) continue;
                // The replacement is expected only under kNoOperation. Under other operations the
                // same identifier falls through to the equality check.
                if (const ReplacedRow* replaced = ReplacedRowOf(category, id); replaced && operation == kNoOperation) {
                    EXPECT_EQ(name, replaced->builtIn);
                    EXPECT_EQ(LookupIdName(shipped, category, id), replaced->shipped);
                    continue;
                }
                EXPECT_EQ(LookupIdName(shipped, category, id), name)
                    << "operation " << int(operation) << " " << IdCategoryKeyword(category) << " " << id;
                // Positional lookups must match as well; replaced rows skip this check through the
                // `continue` above.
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
    // Band 9 must be the one in use, or the shipped rows under test would not be the ones applied.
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
    // Requiring at least one checked entry keeps the test from passing on a recording that has
    // none.
    EXPECT_GT(named, 0);
}

// Each building, defense and upgrade line whose identifier the shipped file names ends in that name.
TEST_P(ShippedNamesOnRealReplays, EveryBuildingAndUpgradeTheFileNamesIsNamed) {
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam());
    const Result<Replay> loaded = LoadReplayFile(path);
    ASSERT_TRUE(loaded);
    const GameData data = LoadGameData(TARNWICK_SHIPPED_ID_DATA);
    const AnalysisResult result = RunAnalysis(*loaded, {}, data);
    ASSERT_EQ(result.tablesBand, kCurrentBand);
    const BandEntries& shipped = data.externalIds.operations[kNoOperation][kCurrentBand];
    // Searches only the no-operation band-9 entries. The returned pointer points into `data`,
    // which outlives the loop.
    const auto shippedName = [&](IdCategory category, std::uint32_t identifier) -> const NarrowText* {
        for (const ExternalIdEntry& entry : shipped.categories[static_cast<std::size_t>(category)])
            if (entry.identifier == identifier) return &entry.name;
        return nullptr;
    };
    int named = 0;
    for (const LogEntry& entry : result.logEntries) {
        // The initial value is overwritten by each case that reaches the lookup; `default` skips
        // all other classes.
        IdCategory category = IdCategory::Building;
        switch (entry.commandClass) {
            case CommandClass::Building:
            case CommandClass::Defenses: category = IdCategory::Building; break;
            case CommandClass::UnitUpgrade:
            case CommandClass::GlobalUpgrade: category = IdCategory::Upgrade; break;
            default: continue;
        }
        const NarrowText* name = shippedName(category, entry.identifier);
        // Identifiers the file does not name are not checked here.
        if (name == nullptr) continue;
        // The name only has to appear somewhere within the line's text, not equal it.
        EXPECT_NE(entry.text.find(*name), NarrowText::npos) << Utf8FromUtf16(LogLine(entry));
        ++named;
    }
    EXPECT_GT(named, 0);
}

// One instance runs per file in kRealReplayFiles.
INSTANTIATE_TEST_SUITE_P(Players, ShippedNamesOnRealReplays, testing::ValuesIn(test::kRealReplayFiles));

}  // namespace
}  // namespace tarnwick
