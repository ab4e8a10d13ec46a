// The library's filters as tables: each filter alone, a file that is no replay, the texts the user
// types, the result's words, and rows merged into a sorted order as they arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "collection/LeagueRules.h"
#include "collection/RowFilter.h"
#include "collection/RowSearch.h"
#include "reports/RecordedDate.h"

namespace tarnwick::collection {
namespace {

// Tests the library's row filtering and its helpers against one hand-built allied win and one file
// that is no replay. RowPasses is checked filter by filter. ReadFilterTexts turns typed texts into
// a RowFilter and lists the fields it could not read. ResultOf and ResultText give the result's
// choice and words, MergeSorted must match one stable sort however the rows are batched, and the
// day helpers must read back what they write. Date orders here count minutes, so days are
// multiplied by the minutes in a day.
constexpr std::int64_t kMinutesADay = 24 * 60;

// Able (US) and Baker (GB) against Dora (WM) on Semois, 25 minutes on 2024-10-29; Dora left, so the
// allies probably won.
ReplayRow AlliedWin() {
    ReplayRow row;
    row.file = "a.rec";
    row.map = "Semois";
    row.lengthSeconds = 25 * 60;
    // 2024-10-29 in days, times 1440 minutes, plus 22 hours: 22:00 that day, so RowDay divides
    // back to the day itself.
    row.dateOrder = DaysSince1970(2024, 10, 29) * kMinutesADay + 22 * 60;
    row.players = {{.number = 0, .name = u"Able", .faction = "US", .side = Side::Allies},
                   {.number = 1, .name = u"Baker", .faction = "GB", .side = Side::Allies},
                   {.number = 2, .name = u"Dora", .faction = "WM", .side = Side::Axis}};
    // The leaving names player index 2, Dora, after 20 minutes.
    row.result = {Side::Allies, ResultReason::OneTeamLeft, {{2, 20 * 60}}};
    return row;
}

ReplayRow NoReplay() {
    ReplayRow row;
    row.file = "broken.rec";
    // Only a problem is set: no players, map, length or result.
    row.problem = ProblemKind::NotAReplay;
    return row;
}

TEST(RowFilterTest, EachFilterKeepsOnlyTheRowsItDescribes) {
    const std::int64_t day = DaysSince1970(2024, 10, 29);
    struct Case {
        const char* name;
        RowFilter filter;
        bool passes;
    };
    // Name and map match any part of the text in any case, and faction matches any player's
    // faction. The day and length bounds include their own value. The positional cases list
    // player, faction, map, result, from, until and minimum length in that order, and WM passing
    // with Able shows faction and player are judged apart.
    const Case cases[] = {
        {"empty", {}, true},
        {"part of a name, any case", {.player = u"BAK"}, true},
        {"a name nobody has", {.player = u"Eve"}, false},
        {"a faction played", {.faction = "GB"}, true},
        {"a faction nobody played", {.faction = "PE"}, false},
        {"part of the map", {.map = u"semo"}, true},
        {"another map", {.map = u"Duclair"}, false},
        {"the result", {.result = ResultChoice::AlliesWon}, true},
        {"the other result", {.result = ResultChoice::AxisWon}, false},
        {"unknown result", {.result = ResultChoice::Unknown}, false},
        {"from the day itself", {.fromDay = day}, true},
        {"from the next day", {.fromDay = day + 1}, false},
        {"until the day itself", {.untilDay = day}, true},
        {"until the day before", {.untilDay = day - 1}, false},
        {"at least its length", {.minLengthSeconds = 25 * 60}, true},
        {"longer than it", {.minLengthSeconds = 25 * 60 + 1}, false},
        {"every filter passed", {u"able", "US", u"Semois", ResultChoice::AlliesWon, day, day, 60}, true},
        {"a faction of the other team", {u"able", "WM", u"Semois", ResultChoice::AlliesWon, day, day, 60}, true},
        {"one filter failed", {u"able", "US", u"Semois", ResultChoice::AxisWon, day, day, 60}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RowPasses(AlliedWin(), c.filter), c.passes) << c.name;
    // An empty filter lists every file, but a bound such as a minimum length fails a problem row,
    // which has no length to compare.
    EXPECT_TRUE(RowPasses(NoReplay(), {})) << "no filter: every file is listed";
    EXPECT_FALSE(RowPasses(NoReplay(), {.minLengthSeconds = 1})) << "nothing to judge a file that is no replay by";
}

TEST(RowFilterTest, TypedTextsReadAsTheRulesFileReadsThem) {
    struct Case {
        const char* name;
        FilterTexts texts;
        RowFilter filter;
        std::vector<std::string> unread;
    };
    const std::int64_t first = DaysSince1970(2024, 10, 1);
    const std::int64_t last = DaysSince1970(2024, 10, 31);
    // Typed texts are trimmed, and empty ones set nothing. A faction reads by full name or short
    // code in any case, dates only as year-month-day, and lengths as minutes or minutes:seconds,
    // so 20:30 gives 20 × 60 + 30 = 1230 seconds. A text that cannot be read, including an
    // impossible day or full-width digits, is left out of the filter and named in unread by its
    // field's label.
    const Case cases[] = {
        {"nothing typed", {}, {}, {}},
        {"spaces only", {.faction = u"  ", .from = u" "}, {}, {}},
        {"a long faction name", {.faction = u"Panzer Elite"}, {.faction = "PE"}, {}},
        {"a short one in any case", {.faction = u"wm"}, {.faction = "WM"}, {}},
        {"dates", {.from = u"2024-10-01", .until = u" 2024-10-31 "}, {.fromDay = first, .untilDay = last}, {}},
        {"minutes", {.minLength = u"20"}, {.minLengthSeconds = 1200}, {}},
        {"minutes and seconds", {.minLength = u"20:30"}, {.minLengthSeconds = 1230}, {}},
        {"names and map as typed", {.player = u"\u0416ack", .map = u"Semois"}, {.player = u"\u0416ack", .map = u"Semois"}, {}},
        {"a day that is not", {.from = u"2024-02-30"}, {}, {"from"}},
        {"a date in another order", {.until = u"31/10/2024"}, {}, {"until"}},
        {"a faction that is not", {.faction = u"Soviets"}, {}, {"faction"}},
        {"a length that is not", {.minLength = u"soon"}, {}, {"minimum length"}},
        {"letters beyond ASCII", {.minLength = u"\uff12\uff10"}, {}, {"minimum length"}},
    };
    for (const Case& c : cases) {
        const ReadFilter read = ReadFilterTexts(c.texts);
        EXPECT_EQ(read.filter, c.filter) << c.name;
        EXPECT_EQ(read.unread, c.unread) << c.name;
    }
}

TEST(RowFilterTest, ResultInTheMainWindowsWords) {
    struct Case {
        const char* name;
        ProbableResult result;
        ResultChoice choice;
        std::u16string text;
    };
    const Case cases[] = {
        {"allies", {Side::Allies, ResultReason::OneTeamLeft, {{2, 1200}}}, ResultChoice::AlliesWon, u"Allies probably won"},
        {"axis", {Side::Axis, ResultReason::OneTeamLeft, {{0, 60}, {1, 70}}}, ResultChoice::AxisWon, u"Axis probably won"},
        {"nobody left", {Side::None, ResultReason::NobodyLeft, {}}, ResultChoice::Unknown, u"Unknown"},
        {"both teams", {Side::None, ResultReason::BothTeamsLostPlayers, {{0, 60}, {2, 70}}}, ResultChoice::Unknown, u"Unknown"},
        // A damaged cache could name a player the row does not have.
        {"a leaving beyond the players", {Side::Allies, ResultReason::OneTeamLeft, {{7, 60}}}, ResultChoice::AlliesWon, u"Unknown"},
    };
    // ResultOf follows the stored winner alone, while ResultText also checks each leaving against
    // the players. So a leaving at index 7 of a three-player row gives AlliesWon but the words
    // Unknown.
    for (const Case& c : cases) {
        ReplayRow row = AlliedWin();
        row.result = c.result;
        EXPECT_EQ(ResultOf(row), c.choice) << c.name;
        EXPECT_EQ(ResultText(row), c.text) << c.name;
    }
}

TEST(RowFilterTest, RowsArrivingInBatchesEndInTheOrderOfOneSort) {
    // Lengths with ties: equal rows must keep the order they came in, as one stable sort keeps it.
    const std::vector<int> lengths = {5, 3, 9, 3, 1, 7, 5, 2, 8, 3, 6, 1, 4};
    // Sorting indices by their lengths shows which of the tied rows ended first.
    const auto less = [&](std::size_t a, std::size_t b) { return lengths[a] < lengths[b]; };
    // Batches of one, two, five and all thirteen; with five, the last batch holds only indices 10
    // to 12.
    for (const std::size_t batch : {std::size_t{1}, std::size_t{2}, std::size_t{5}, lengths.size()}) {
        std::vector<std::size_t> merged;
        for (std::size_t start = 0; start < lengths.size(); start += batch) {
            std::vector<std::size_t> added;
            for (std::size_t i = start; i < std::min(lengths.size(), start + batch); ++i) added.push_back(i);
            // Each batch arrives in index order, not length order, so MergeSorted must place it.
            // The three rows of length 3, indices 1, 3 and 9, must stay in that order.
            MergeSorted(merged, added, less);
        }
        std::vector<std::size_t> sorted(lengths.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        std::stable_sort(sorted.begin(), sorted.end(), less);
        EXPECT_EQ(merged, sorted) << "batches of " << batch;
    }
}

TEST(RowFilterTest, RulesValuesReadBack) {
    // A leap day checks that DayText and ReadDay agree on a day only leap years have.
    EXPECT_EQ(ReadDay(DayText(DaysSince1970(2024, 2, 29))), DaysSince1970(2024, 2, 29));
    ReplayRow row = AlliedWin();
    // 22:00 on the day still counts as that day.
    EXPECT_EQ(RowDay(row), DaysSince1970(2024, 10, 29));
    row.dateOrder = -1;  // a minute before 1970: the day before, not day 0
    EXPECT_EQ(RowDay(row), -1);
}

}  // namespace
}  // namespace tarnwick::collection
