// The replay library's rows: what a file gives, what a search finds, and how the columns sort.
#include <gtest/gtest.h>

#include <algorithm>

#include "collection/ReplayFiles.h"
#include "collection/ReplayRow.h"
#include "collection/RowSearch.h"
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

}  // namespace
}  // namespace tarnwick::collection
