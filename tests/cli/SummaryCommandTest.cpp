// tarnwick-cli summary: which files a folder gives, a row for every file with the reason when it
// is not read, CSV quoting, JSON that parses, and the same rows whatever the number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExitCodes.h"
#include "cli/SummaryCommand.h"
#include "collection/ReplayFiles.h"
#include "cli/SummaryOutput.h"
#include "tests/support/PythonJson.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

// A name with a comma, quotes and letters outside Latin-1.
constexpr char16_t kAwkwardName[] = u"Ab, \"Q\" \u0141\u00f3d\u017a \u6771";
// The awkward name as one CSV field: wrapped in quotes, its inner quotes doubled, its other
// characters as UTF-8 bytes.
constexpr char kAwkwardNameCsv[] = "\"Ab, \"\"Q\"\" \xc5\x81\xc3\xb3\x64\xc5\xba \xe6\x9d\xb1\"";

// A league folder: two replays, a text file that is not one, an empty file, a link to nothing,
// a file the folder scan passes over, and a sub-folder with one more replay.
struct LeagueFolder {
    test::TempFolder folder;
    LeagueFolder() {
        folder.Write("a.rec", test::OneRetreatReplay());
        folder.Write("b.rec", test::ReplayBuilder()
                                  .AddPlayer({.name = kAwkwardName, .kind = 2, .faction = 19})
                                  .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
                                  .Build());
        folder.Write("notes.rec", "league notes, week 3");
        folder.Write("empty.rec", "");
        folder.Write("readme.txt", "not looked at");
        // A link whose target does not exist still ends in ".rec", so the scan lists it and
        // reading it fails with "Could not open file."
        std::filesystem::create_symlink(folder.Path() / "missing.rec", folder.Path() / "gone.rec");
        std::filesystem::create_directory(folder.Path() / "week2");
        folder.Write("week2/c.rec", test::OneRetreatReplay());
    }
    std::filesystem::path Path() const { return folder.Path(); }
};

// Returns only standard output and hands the exit code back through `code`; `err` is dropped.
std::string RunSummary(SummaryRequest request, int& code) {
    std::ostringstream out, err;
    code = RunSummaryCommand(request, {}, out, err);
    return out.str();
}

// FindReplayFiles keeps only ".rec" names, including the empty file and the dangling link, in path
// order, and enters "week2" only when recursive. "readme.txt" never appears.
TEST(SummaryCommand, FilesOfAFolderWithAndWithoutRecursion) {
    const LeagueFolder league;
    struct Case { const char* name; bool recursive; std::vector<std::string> files; } cases[] = {
        {"folder only", false, {"a.rec", "b.rec", "empty.rec", "gone.rec", "notes.rec"}},
        {"with sub-folders", true, {"a.rec", "b.rec", "empty.rec", "gone.rec", "notes.rec", "week2/c.rec"}},
    };
    for (const auto& c : cases) {
        std::vector<std::filesystem::path> expected;
        for (const std::string& file : c.files) expected.push_back(league.Path() / file);
        EXPECT_EQ(collection::FindReplayFiles({league.Path()}, c.recursive), expected) << c.name;
    }
}

TEST(SummaryCommand, EveryFileGetsARowWithItsReason) {
    const LeagueFolder league;
    int code = -1;
    const std::string text = RunSummary({.paths = {league.Path()}, .recursive = true}, code);
    EXPECT_EQ(code, kExitOk);
    struct Case { const char* file; const char* after; } cases[] = {
        {"a.rec", "  29/10/2024 22:01 | Semois | automatch | Multiplayer | 00:10:00 | 2.6+ | None"},
        {"b.rec", "  29/10/2024 22:01 | Semois"},
        {"empty.rec", "  Selected file is not a Company of Heroes replay."},
        {"gone.rec", "  Could not open file."},
        {"notes.rec", "  Selected file is not a Company of Heroes replay."},
        {"week2/c.rec", "  29/10/2024 22:01 | Semois"},
    };
    for (const auto& c : cases) {
        // In text output each file's path line is followed by a line indented two spaces: the
        // match line for a replay, the reason for any other file.
        const std::string head = (league.Path() / c.file).string() + "\n" + c.after;
        EXPECT_NE(text.find(head), std::string::npos) << c.file << "\n" << text;
    }
    EXPECT_NE(text.find("  1 Able (US, allies, None, CPM "), std::string::npos) << text;
    EXPECT_EQ(text.find("readme.txt"), std::string::npos);
}

// With a non-replay listed before a missing file, the command answers kExitNotAReplay, not
// kExitCouldNotOpen.
TEST(SummaryCommand, ExitCodeWhenNoReplayIsRead) {
    test::TempFolder folder;
    const auto notReplay = folder.Write("x.rec", "plain text");
    struct Case { const char* name; std::vector<std::filesystem::path> paths; int code; } cases[] = {
        {"missing file", {folder.Path() / "none.rec"}, kExitCouldNotOpen},
        {"not a replay", {notReplay}, kExitNotAReplay},
        {"a non-replay and a missing file", {folder.Path() / "x.rec", folder.Path() / "none.rec"}, kExitNotAReplay},
    };
    for (const auto& c : cases) {
        int code = -1;
        RunSummary({.paths = c.paths}, code);
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(SummaryCommand, CsvFieldsFollowRfc4180) {
    struct Case { const char* name; std::string text; std::string expected; } cases[] = {
        {"plain", "Semois", "Semois"},
        {"empty", "", ""},
        {"comma", "a,b", "\"a,b\""},
        {"quotes doubled", "say \"gg\"", "\"say \"\"gg\"\"\""},
        {"line break", "a\r\nb", "\"a\r\nb\""},
        {"edge spaces kept", " x ", "\" x \""},
        {"utf-8 passes", "\xc5\x81\xc3\xb3\x64\xc5\xba", "\xc5\x81\xc3\xb3\x64\xc5\xba"},
    };
    // A field is quoted only when it holds a comma, a quote, a line break or an edge space, and
    // inner quotes are doubled.
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.expected) << c.name;

    const LeagueFolder league;
    int code = -1;
    const std::string csv = RunSummary({.paths = {league.Path() / "b.rec"}, .format = SummaryFormat::Csv}, code);
    // The second field of `b.rec`'s player row is the quoted name, followed by kind, faction, team
    // and doctrine.
    EXPECT_NE(csv.find("," + std::string(kAwkwardNameCsv) + ",human,GB,allies,None,"), std::string::npos) << csv;
    // CSV lines end with "\r\n", so the header is everything before the first one.
    const auto header = csv.substr(0, csv.find("\r\n"));
    // A header of n columns has n - 1 commas. The expected count is 14 + 56 + 9 - 1 = 78.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 14 + 7 * 8 + 9 - 1);
    EXPECT_TRUE(header.ends_with(",probableWinner,resultReason,result,cut,cutReason,recordedSeconds,lagWarnings,"
                                 "matchKey,copies"))
        << header;
}

// Copies of one match as a league's players upload them, and other matches beside them.
struct WeekFolder {
    test::TempFolder folder;
    // Its tick records reach `recordedSeconds` (the whole length unless given).
    static std::string Match(const std::u16string& date, std::uint32_t lengthSeconds, const std::u16string& internalName,
                             const std::u16string& axisName = u"Otto", std::uint32_t recordedSeconds = 0) {
        std::string ticks;
        // For "otto.rec", recordedSeconds 720 puts the second record at tick 5760, so its
        // recording stops at 12:00 of a 25:00 match.
        for (const std::uint32_t seconds : {1u, recordedSeconds == 0 ? lengthSeconds : recordedSeconds})
            ticks += test::TickRecord(seconds * 8, std::string(12, '\x01'));
        return test::ReplayBuilder()
            .Date(date)
            .LengthTicks(8 * lengthSeconds)
            .InternalName(internalName)
            .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
            .AddPlayer({.name = axisName, .kind = 3, .faction = 4})
            .SecondChunkFile()
            .Body(ticks)
            .Build();
    }
    WeekFolder() {
        folder.Write("able.rec", Match(u"10-12-2016 20:32", 1500, u"gg"));
        // The largest file, yet cut at 12:00 with a zero-filled tail: never the copy to judge by.
        folder.Write("otto.rec", Match(u"10-12-2016 20:32", 1500, u"gg", u"Otto", 720) + std::string(4096, '\0'));
        // Differs from "able.rec" only in the internal name, yet the test below expects it to
        // share able's match key.
        folder.Write("renamed.rec", Match(u"10-12-2016 20:32", 1500, u"Final, game 3"));
        // Same players at another time of day: another match.
        folder.Write("later.rec", Match(u"10-12-2016 21:15", 1500, u"gg"));
        // Another axis player at the same time: another match.
        folder.Write("other-pair.rec", Match(u"10-12-2016 20:32", 1500, u"gg", u"Zed"));
    }
    std::filesystem::path Path() const { return folder.Path(); }
};

TEST(SummaryCommand, CopiesOfAMatchShareAKeyAndUniqueKeepsTheBestCopy) {
    const WeekFolder week;
    int code = -1;
    const std::string csv = RunSummary({.paths = {week.Path()}, .format = SummaryFormat::Csv}, code);
    ASSERT_EQ(code, kExitOk);
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    test::TempFolder scratch;
    std::map<std::string, std::string> rows;
    std::string error;
    ASSERT_TRUE(test::ParseCsvWithPython(scratch, csv, rows, error)) << error << csv;
    // Rows by path: able, later, other-pair, otto, renamed.
    EXPECT_EQ(rows["[0].matchKey"], rows["[3].matchKey"]);
    EXPECT_EQ(rows["[0].matchKey"], rows["[4].matchKey"]);
    EXPECT_NE(rows["[0].matchKey"], rows["[1].matchKey"]);
    EXPECT_NE(rows["[0].matchKey"], rows["[2].matchKey"]);
    EXPECT_NE(rows["[1].matchKey"], rows["[2].matchKey"]);
    EXPECT_EQ(rows["[0].copies"], "\"3\"");
    struct Case { const char* column; const char* value; } cases[] = {
        // Written years after December 10th or October 12th: the file's time takes the nearer, December.
        {"[0].date", "\"10-12-2016 20:32\""}, {"[0].dateIso", "\"2016-12-10T20:32\""}, {"[0].dateAmbiguous", "\"true\""},
        {"[0].dateOrderFrom", "\"fileTime\""},
        {"[0].player1Kind", "\"human\""},      {"[0].player2Kind", "\"AI\""}, {"[0].player1Cpm", "\"0\""},
        {"[0].player1LeftAt", "\"\""},         {"[0].cut", "\"false\""},      {"[0].lagWarnings", "\"0\""},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.column], c.value) << c.column;

    // Unique keeps one row per key. Otto is dropped for being cut. Able and renamed record equally
    // long and differ only by the internal name, so renamed wins as the larger file.
    const std::string unique = RunSummary({.paths = {week.Path()}, .format = SummaryFormat::Csv, .unique = true}, code);
    std::map<std::string, std::string> kept;
    ASSERT_TRUE(test::ParseCsvWithPython(scratch, unique, kept, error)) << error;
    std::vector<std::string> files;
    // Row indices are read until the first one without a "file" entry.
    for (int i = 0; kept.count("[" + std::to_string(i) + "].file") != 0; ++i)
        files.push_back(std::filesystem::path(kept["[" + std::to_string(i) + "].file"]).stem().string());
    // Of able, otto and renamed: whole before cut, then the longer recording, then the larger file.
    EXPECT_EQ(files, (std::vector<std::string>{"later", "other-pair", "renamed"}));
}

TEST(SummaryCommand, TheDateOrderReadsAmbiguousDates) {
    const WeekFolder week;
    struct Case { const char* name; DateOrder order; const char* iso; const char* from; } cases[] = {
        {"month first", DateOrder::MonthDay, "\"2016-10-12T20:32\"", "\"dateOrder\""},
        {"day first", DateOrder::DayMonth, "\"2016-12-10T20:32\"", "\"dateOrder\""},
    };
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    test::TempFolder scratch;
    for (const auto& c : cases) {
        int code = -1;
        const std::string json =
            RunSummary({.paths = {week.Path() / "able.rec"}, .format = SummaryFormat::Json, .dateOrder = c.order}, code);
        std::map<std::string, std::string> values;
        std::string error;
        ASSERT_TRUE(test::ParseWithPython(scratch, json, values, error)) << error << json;
        EXPECT_EQ(values["[0].match.dateIso"], c.iso) << c.name;
        EXPECT_EQ(values["[0].match.dateAmbiguous"], "true") << c.name;
        EXPECT_EQ(values["[0].match.dateOrderFrom"], c.from) << c.name;
    }
}

TEST(SummaryCommand, TheRosterMergesAPlayersAliases) {
    test::TempFolder folder;
    const auto match = [](const std::u16string& date, const std::u16string& allies) {
        return test::ReplayBuilder()
            .Date(date)
            .AddPlayer({.name = allies, .faction = 6})
            .AddPlayer({.name = u"Baker", .faction = 4})
            .Build();
    };
    // Three matches, each against Baker, with the allied player written in three forms.
    folder.Write("one.rec", match(u"29/10/2024 20:00", u"Able"));
    folder.Write("two.rec", match(u"30/10/2024 20:00", u"[CoH] able"));
    folder.Write("three.rec", match(u"31/10/2024 20:00", u"Charlie"));
    // A roster line gives a player's name first and then aliases after commas. "[CoH] able" in
    // "two.rec" matches the alias "[CoH] Able" without regard to case.
    const auto roster = folder.Write("roster.txt", "Able, [CoH] Able\nBaker\n");
    const auto bad = folder.Write("bad.txt", "Able\nBaker, able\n");
    struct Case { const char* name; std::filesystem::path roster; bool players; int code; std::string text; } cases[] = {
        {"merged under the roster's name", roster, true, kExitOk, "Able (also [CoH] able)\n  2 games"},
        {"not on the roster: its own total", roster, true, kExitOk, "Charlie\n  1 game"},
        {"the opponent", roster, true, kExitOk, "Baker\n  3 games"},
        {"without the roster", {}, true, kExitOk, "[CoH] able\n  1 game"},
        {"no such roster", folder.Path() / "none.txt", true, kExitCouldNotOpen, "Could not open the roster (no such file)."},
        {"a roster that does not read", bad, true, kExitUsage, "bad.txt, line 2: 'able' is already a name of Able"},
        {"a roster without --players", roster, false, kExitUsage, "--roster merges the totals of --players"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        const SummaryRequest request{.paths = {folder.Path()}, .players = c.players, .rosterFile = c.roster};
        EXPECT_EQ(RunSummaryCommand(request, {}, out, err), c.code) << c.name;
        // Totals go to `out` and refusals to `err`, so the expected text is searched in both
        // together.
        EXPECT_NE((out.str() + err.str()).find(c.text), std::string::npos) << c.name << "\n" << out.str() << err.str();
    }
}

TEST(SummaryCommand, PlayerTotalsCountCopiesOnceAndParse) {
    const WeekFolder week;
    int code = -1;
    const std::string csv = RunSummary({.paths = {week.Path()}, .format = SummaryFormat::Csv, .players = true}, code);
    EXPECT_EQ(code, kExitOk);
    const std::string json = RunSummary({.paths = {week.Path()}, .format = SummaryFormat::Json, .players = true}, code);
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    test::TempFolder scratch;
    std::map<std::string, std::string> rows, values;
    std::string error;
    ASSERT_TRUE(test::ParseCsvWithPython(scratch, csv, rows, error)) << error << csv;
    ASSERT_TRUE(test::ParseWithPython(scratch, json, values, error)) << error << json;
    // Only humans get a row: Otto and Zed are AI seats. Three matches, the copies counted once.
    EXPECT_EQ(rows["[0].name"], "\"Able\"");
    EXPECT_EQ(rows.count("[1].name"), 0u);
    EXPECT_EQ(rows["[0].games"], "\"3\"");
    EXPECT_EQ(rows["[0].unknownResults"], "\"3\"");
    EXPECT_EQ(rows["[0].factions"], "\"US 3\"");
    // The Python reader shows JSON numbers bare and CSV fields as quoted strings, hence "3"
    // against "\"3\"".
    EXPECT_EQ(values["[0].games"], "3");
    EXPECT_EQ(values["[0].factions.US"], "3");
    EXPECT_EQ(values["[0].averageCpm"], "0.0");
}

TEST(SummaryCommand, SameRowsWithOneOrFourThreadsAndJsonParses) {
    const LeagueFolder league;
    std::map<SummaryFormat, std::string> byFormat;
    for (const SummaryFormat format : {SummaryFormat::Text, SummaryFormat::Csv, SummaryFormat::Json}) {
        int oneCode = -1, fourCode = -1;
        // The same request with one and four jobs must give the same bytes and exit code, so rows
        // come out in path order however the work is split.
        const std::string one = RunSummary({.paths = {league.Path()}, .recursive = true, .format = format, .jobs = 1}, oneCode);
        const std::string four = RunSummary({.paths = {league.Path()}, .recursive = true, .format = format, .jobs = 4}, fourCode);
        EXPECT_EQ(one, four);
        EXPECT_EQ(oneCode, fourCode);
        byFormat[format] = one;
    }
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    test::TempFolder scratch;
    std::map<std::string, std::string> values;
    std::string error;
    ASSERT_TRUE(test::ParseWithPython(scratch, byFormat[SummaryFormat::Json], values, error)) << error;
    // Rows follow path order: [0] a, [1] b, [2] empty, [3] gone, [4] notes, [5] week2/c.
    struct Case { const char* path; std::string value; } cases[] = {
        {"[0].error", "null"},
        {"[0].match.map.displayName", "\"Semois\""},
        {"[0].match.lengthSeconds", "600"},
        {"[0].match.operation.name", "\"None\""},
        {"[0].players[0].name", "\"Able\""},
        {"[0].players[1].team", "\"axis\""},
        {"[0].players[0].kind", "\"human\""},
        {"[0].players[0].cpm", "60.0"},
        {"[0].players[0].leftAtSeconds", "null"},
        {"[0].match.dateIso", "\"2024-10-29T22:01\""},
        {"[0].match.dateAmbiguous", "false"},
        {"[0].match.cut", "true"},
        {"[0].match.cutReason", "\"endsEarly\""},
        {"[0].match.recordedSeconds", "1"},
        {"[1].players[0].name", "\"Ab, \\\"Q\\\" \xc5\x81\xc3\xb3\x64\xc5\xba \xe6\x9d\xb1\""},
        {"[3].error", "\"Could not open file. (no such file)\""},
        {"[3].match", "null"},
        {"[5].file", "\"" + (league.Path() / "week2/c.rec").string() + "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(values[c.path], c.value) << c.path;
    std::map<std::string, std::string> rows;
    ASSERT_TRUE(test::ParseCsvWithPython(scratch, byFormat[SummaryFormat::Csv], rows, error)) << error;
    EXPECT_EQ(rows["[1].player1Name"], "\"Ab, \\\"Q\\\" \xc5\x81\xc3\xb3\x64\xc5\xba \xe6\x9d\xb1\"");
    EXPECT_EQ(rows["[3].error"], "\"Could not open file. (no such file)\"");
}

TEST(SummaryCommand, RealReplaysAllRead) {
    TARNWICK_REQUIRE_REAL_REPLAY(first, test::kRealReplayFiles[0]);
    int code = -1;
    const std::string csv = RunSummary({.paths = {first.parent_path()}, .format = SummaryFormat::Csv, .jobs = 2}, code);
    EXPECT_EQ(code, kExitOk);
    for (const char* file : test::kRealReplayFiles) {
        // Each real replay's row follows a "\r\n" and starts with its path and an empty field, so
        // every file's row is there and its second field is empty.
        const std::string start = "\r\n" + (first.parent_path() / file).string() + ",,";
        EXPECT_NE(csv.find(start), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace tarnwick::cli
