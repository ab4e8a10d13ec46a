// The replay library's rows: what a file gives, what a search finds, and how the columns sort.
#include <gtest/gtest.h>

#include <algorithm>

#include "collection/ReplayFiles.h"
#include "collection/ReplayRow.h"
#include "collection/RowCodec.h"
#include "collection/RowSearch.h"
#include "replay/ReplayFile.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/GeneratedReplay.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::collection {
namespace {

std::string Match(const std::u16string& date, std::uint32_t minutes, const std::u16string& ally, const std::u16string& axis,
                  const std::string& map) {
    return test::ReplayBuilder()
        .Date(date)
        .LengthTicks(minutes * 60 * 8)
        .MapPath("DATA:scenarios\\mp\\" + map + ".sgb")
        .InternalName(u"Game of " + ally)
        .AddPlayer({.name = ally, .faction = 6})
        .AddPlayer({.name = axis, .faction = 4})
        .Build();
}

class ReplayRowTest : public testing::Test {
protected:
    std::vector<ReplayRow> ListFolder(bool recursive) {
        std::vector<ReplayRow> rows;
        for (const auto& file : FindReplayFiles({folder.Path()}, recursive)) rows.push_back(ReadReplayRow(file, gameData));
        return rows;
    }

    test::TempFolder folder;
    GameData gameData = BuiltInGameData();
};

TEST_F(ReplayRowTest, RowsOfAFolderWithTheirColumns) {
    folder.Write("b.rec", Match(u"29/10/2024 22:01", 25, u"Able", u"Dora", "2p_semois"));
    folder.Write("a.REC", Match(u"10/11/2024 09:30", 12, u"\u0416enya", u"Baker", "2p_semois"));
    folder.Write("junk.rec", "not a replay");
    folder.Write("notes.txt", "not listed");
    std::filesystem::create_directories(folder.Path() / "deeper");
    folder.Write("deeper/c.rec", Match(u"01/01/2025 10:00", 5, u"Charlie", u"Eve", "2p_semois"));

    const std::vector<ReplayRow> rows = ListFolder(false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].file.filename(), "a.REC");
    EXPECT_EQ(rows[1].replayName, u"Game of Able");
    EXPECT_EQ(rows[1].date, "29/10/2024 22:01");
    EXPECT_EQ(rows[1].lengthSeconds, 25 * 60);
    EXPECT_EQ(rows[1].map, "Semois");
    EXPECT_EQ(PlayersText(rows[1]), u"Able (US) vs Dora (WM)");
    EXPECT_EQ(rows[2].problem, ProblemKind::NotAReplay);
    EXPECT_EQ(ListFolder(true).size(), 4u) << "sub-folders when asked";
}

TEST_F(ReplayRowTest, SearchFindsPlayersMapsNamesAndFilesInAnyCase) {
    folder.Write("league week 12.rec", Match(u"29/10/2024 22:01", 25, u"\u0416enya", u"RedBaron", "2p_semois"));
    const ReplayRow row = ListFolder(false).front();
    for (const char16_t* found : {u"", u"redb", u"\u0436ENYA", u"SEMOIS", u"game of", u"week 12"})
        EXPECT_TRUE(RowMatches(row, found)) << std::u16string_view(found).size();
    for (const char16_t* missed : {u"blue", u"2p_", u"duclair"}) EXPECT_FALSE(RowMatches(row, missed));
}

TEST_F(ReplayRowTest, DatesAndLengthsSortAsValues) {
    folder.Write("1.rec", Match(u"29/10/2024 22:01", 9, u"A", u"B", "2p_semois"));
    folder.Write("2.rec", Match(u"3/11/2024 08:00", 30, u"A", u"B", "2p_semois"));   // later though "3" < "29"
    folder.Write("3.rec", Match(u"31/12/2023 23:59", 100, u"A", u"B", "2p_semois"));
    folder.Write("4.rec", "junk");
    // Day and month cannot be told apart: by the recorded year, not the file's time (written now).
    folder.Write("5.rec", Match(u"05/01/2020 10:00", 50, u"A", u"B", "2p_semois"));
    std::vector<ReplayRow> rows = ListFolder(false);
    const auto order = [&](RowColumn column) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const ReplayRow& a, const ReplayRow& b) { return CompareRows(a, b, column) < 0; });
        std::string names;
        for (const ReplayRow& row : rows) names += row.file.stem().string();
        return names;
    };
    EXPECT_EQ(order(RowColumn::Date), "53124");
    EXPECT_EQ(order(RowColumn::Length), "12534") << "9 before 30 before 100 minutes, and junk last";
}

// Able chooses a doctrine, produces and retreats, then an AI takes his seat over (the sequence
// restarts); Otto calls in the field support truck and builds at a place. `mapPath` chooses the
// mode: in Assault the unit produced stands for the doctrine.
std::string DoctrineTruckAndTakeover(const std::string& mapPath) {
    constexpr int kBand = 9;  // the builder writes replays of the current release
    const CommandCodeTable codes = ChooseCommandCodeTable(kBand);
    const auto command = [&](CommandKind kind, std::uint8_t playerByte, std::uint16_t sequence, test::CommandFields fields = {}) {
        fields.type = codes.Code(kind);
        fields.playerByte = playerByte;
        fields.sequence = sequence;
        return test::CommandBytes(fields);
    };
    std::string body = test::TickMarkerBytes(kBand, 60);
    body += command(CommandKind::ObtainSpecialAbility, 232, 2, {.identifier = 2});  // Airborne Company
    body += command(CommandKind::CallIn, 233, 3, {.length = kTruckCallInLength});
    body += command(CommandKind::Produce, 232, 4, {.identifier = 2});
    body += command(CommandKind::Build, 233, 5, {.identifier = 3, .points = {{.offset = 20, .x = 10, .z = 20}}});
    body += command(CommandKind::Retreat, 232, 6);
    body += test::TickMarkerBytes(kBand, 600);
    body += command(CommandKind::Retreat, 232, 1);
    body += command(CommandKind::Retreat, 233, 7);
    body += test::TickMarkerBytes(kBand, 900);
    return test::ReplayBuilder()
        .MapPath(mapPath)
        .LengthTicks(8 * 900)
        .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Body(body)
        .Build();
}

// A row read the quick way (no marks, no lines, nothing else a row does not read) is the row of a
// whole analysis run, field for field as the cache stores it.
void ExpectRowOfWholeRun(const std::filesystem::path& file, const Replay& replay, const RowReading& reading) {
    const GameData gameData = BuiltInGameData();
    AnalysisOptions whole;
    if (reading.band) {
        whole.overrideBand = true;
        whole.band = *reading.band;
    }
    const ReplayRow full = RowOfAnalysis(file, replay.bytes.size(), RunAnalysis(replay, whole, gameData));
    const ReplayRow quick = RowOfReplay(file, replay, gameData, reading);
    EXPECT_EQ(RowCacheFields(quick), RowCacheFields(full));
    EXPECT_FALSE(full.players.empty());

    const AnalysisResult lean = RunAnalysis(replay, RowAnalysisOptions(reading), gameData);
    EXPECT_TRUE(lean.logEntries.empty()) << "a row builds no Command Log lines";
    EXPECT_TRUE(lean.marks.empty());
}

TEST(ReplayRowReading, QuickRowsAreTheRowsOfAWholeRun) {
    struct Case {
        const char* name;
        std::string bytes;
        RowReading reading;
    } cases[] = {
        {"generated", test::GeneratedReplayBytes(200'000), {}},
        {"generated, band forced", test::GeneratedReplayBytes(200'000), {.band = 3}},
        {"doctrine, truck and takeover", DoctrineTruckAndTakeover("DATA:scenarios\\mp\\2p_semois.sgb"), {}},
        {"assault", DoctrineTruckAndTakeover("DATA:scenarios\\mp\\ops\\assault\\assault_sourdeval.sgb"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRowOfWholeRun("match.rec", Replay{c.bytes}, c.reading);
    }
    for (const char* file : test::kRealReplayFiles) {
        SCOPED_TRACE(file);
        const std::filesystem::path path = test::RealReplayPath(file);
        if (path.empty()) continue;
        const Result<Replay> replay = LoadReplayFile(path);
        ASSERT_TRUE(replay);
        ExpectRowOfWholeRun(path, *replay, {});
    }
    // The small match reaches what the scan alone decides for a row: the doctrine, the takeover,
    // and a total from the last sequence number (7 counts eight commands).
    const ReplayRow row =
        RowOfReplay("match.rec", Replay{DoctrineTruckAndTakeover("DATA:scenarios\\mp\\2p_semois.sgb")}, BuiltInGameData());
    ASSERT_EQ(row.players.size(), 2u);
    EXPECT_EQ(row.players[0].doctrine, "Airborne Company");
    EXPECT_EQ(row.players[0].leftAtSeconds, 600);
    EXPECT_EQ(row.players[1].commands, 8);
}

}  // namespace
}  // namespace tarnwick::collection
