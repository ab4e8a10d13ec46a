// tarnwick-cli stats and graph on synthetic and real replays; sizes and unwritable outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "cli/StatisticsCommands.h"
#include "reports/Statistics.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

// Splits on '\n' with getline, so a final newline adds no empty last line and a '\r' would stay at
// the end of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Accepted sizes are two positive decimal numbers joined by 'x' or 'X', each at most 10000
// ("10001x5" fails). Signs, spaces, a missing side, a third part and the empty string are refused.
TEST(StatisticsCommands, GraphSizes) {
    struct Case { const char* text; bool ok; int width; int height; } cases[] = {
        {"800x400", true, 800, 400}, {"1X1", true, 1, 1}, {"10000x20", true, 10000, 20},
        {"0x400", false}, {"800x", false}, {"x400", false}, {"800", false}, {"800x400x2", false},
        {"-5x400", false}, {"800 x 400", false}, {"10001x5", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int width = -1, height = -1;
        // Seeding both outputs with -1 lets the failing cases check that a refused text leaves the
        // outputs untouched.
        EXPECT_EQ(ParseGraphSize(c.text, width, height), c.ok);
        if (c.ok) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        } else {
            // Only width is checked here: a parse that wrote the first number before finding the
            // rest bad would show up as a changed width.
            EXPECT_EQ(width, -1);
        }
    }
}

// `rfind(prefix, 0) == 0` is the starts-with test. Each level of the tree adds two spaces: team,
// player, command class, command, sub-command.
TEST(StatisticsCommands, StatsPrintsTheSummaryAndBothTreesIndented) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    // OnReplay loads the replay and passes its further arguments, here just `out`, on to
    // RunStatsCommand; load errors go to `err`, which the assertion prints.
    ASSERT_EQ(OnReplay(replay, {}, err, RunStatsCommand, out), kExitOk) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[0].rfind("Total Commands: 1 (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Allied Team -  1 (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("  Able [remote human] - 1 (", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "    Standard: 1");
    EXPECT_EQ(lines[4], "      Move: 0");
    EXPECT_EQ(lines[5], "        Grouped: 0");
    int axisLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("Axis Team -  0 (", 0) == 0) axisLine = static_cast<int>(i);
    ASSERT_GT(axisLine, 2);
    // The retreat is found anywhere in the allied tree, since its place depends on the command
    // classes listed before it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "      Retreat: 1"), lines.end());
    // The line after the axis header is Otto's node: a player with no commands prints 0 CPM.
    EXPECT_EQ(lines[static_cast<std::size_t>(axisLine) + 1].rfind("  Otto [remote human] - 0 (0 CPM) ", 0), 0u);
    // The output ends with the last sub-line of the axis player's tree, with no trailing summary.
    EXPECT_EQ(lines.back(), "      Special Abilities Used: 0");
}

// A damaged sequence number claims 60,001 commands in a match of 4,800 ticks: the figures are
// bounded and the summary says that they cannot be right.
TEST(StatisticsCommands, StatsMarksFiguresThatCannotBeRight) {
    test::TempFolder folder;
    const auto replay = folder.Write("damaged.rec", test::ReplayBuilder()
                                                         .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
                                                         .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
                                                         .Body(std::string(16, '\x11') +
                                                               test::RawCommandBytes({.length = 16, .type = 63, .sequence = 60000}))
                                                         .Build());
    std::ostringstream out, err;
    // The impossible figures are reported in the text, not as a failing exit code.
    ASSERT_EQ(OnReplay(replay, {}, err, RunStatsCommand, out), kExitOk) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GT(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(kImpossibleFiguresNote)) << lines[0];
    // Over the 600 seconds of 4,800 ticks (8 per second), 60,001 commands would be about 6000 CPM.
    // The printed 480.0 shows the rate is capped while the count is printed as read.
    EXPECT_EQ(lines[1], "Allied Team -  60001 (480.0 CPM)");
}

// OnReplay forwards the output path, the 320x200 size and both streams to RunGraphCommand after
// loading the replay.
TEST(StatisticsCommands, GraphWritesSvgOrFailsWithExitCode4) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    ASSERT_EQ(OnReplay(replay, {}, err, RunGraphCommand,
                       folder.Path() / "g.svg", 320, 200, out, err), kExitOk) << err.str();
    const std::string svg = test::ReadFileBytes(folder.Path() / "g.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("width=\"320\" height=\"200\""), std::string::npos);
    EXPECT_NE(svg.find(">x: minutes</text>"), std::string::npos);
    // The last seven bytes are the closing tag and its newline, so the file is written to its end.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    // A directory at the output path makes the write fail. The command answers kExitCannotWrite
    // and names the path on `err`.
    std::filesystem::create_directory(folder.Path() / "taken.svg");
    std::ostringstream writeErr;
    EXPECT_EQ(OnReplay(replay, {}, writeErr, RunGraphCommand,
                       folder.Path() / "taken.svg", 320, 200, out, writeErr), kExitCannotWrite);
    EXPECT_NE(writeErr.str().find("taken.svg"), std::string::npos);
    std::ostringstream missingErr;
    // With a replay that cannot be opened, the exit code is kExitCouldNotOpen and no SVG file is
    // created. The replay is loaded before anything is written.
    EXPECT_EQ(OnReplay(folder.Path() / "missing.rec", {}, missingErr, RunGraphCommand,
                       folder.Path() / "n.svg", 320, 200, out, missingErr),
              kExitCouldNotOpen);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "n.svg"));
}

TEST(StatisticsCommands, RealReplaysStatsAndGraph) {
    int present = 0;
    for (const char* name : test::kRealReplayFiles) {
        const auto path = test::RealReplayPath(name);
        // An empty path means that real replay is absent; it is skipped, and `present` lets the
        // test skip when none are found.
        if (path.empty()) continue;
        ++present;
        SCOPED_TRACE(name);
        std::ostringstream out, err;
        ASSERT_EQ(OnReplay(path, {}, err, RunStatsCommand, out), kExitOk) << err.str();
        int playerNodes = 0;
        for (const std::string& line : Lines(out.str())) {
            // Team lines start with no blank and deeper nodes with four or more, so a blank at
            // index 0 and a non-blank at index 2 mark exactly the player lines.
            if (line.size() < 3 || line[0] != ' ' || line[2] == ' ') continue;  // two blanks: a player node
            ++playerNodes;
            const std::size_t cpmEnd = line.find(" CPM)");
            ASSERT_NE(cpmEnd, std::string::npos) << line;
            // For "  Able [remote human] - 12 (45.3 CPM)", `open` is the " (" before " CPM)". The
            // substring from open + 2, of length cpmEnd - open - 2, is "45.3".
            const std::size_t open = line.rfind(" (", cpmEnd);
            const double cpm = std::atof(line.substr(open + 2, cpmEnd - open - 2).c_str());
            EXPECT_GT(cpm, 3.0) << line;
            EXPECT_LT(cpm, 300.0) << line;
        }
        // Files whose name contains "1v1" hold two players; every other listed file holds four.
        EXPECT_EQ(playerNodes, std::string(name).find("1v1") != std::string::npos ? 2 : 4);

        // The CLI's statistics equal those of a run of the analysis on its own.
        const Result<AnalysedReplay, CliFailure> analysed = LoadAndAnalyse(path, {});
        ASSERT_TRUE(analysed);
        const Statistics statistics = StatisticsOf(*analysed);
        const AnalysisResult interactive = RunAnalysis(analysed->replay, {}, *analysed->gameData);
        const Statistics interactiveStatistics = BuildViews(interactive).statistics;
        EXPECT_EQ(statistics.summary, interactiveStatistics.summary);
        EXPECT_EQ(statistics.allied, interactiveStatistics.allied);
        EXPECT_EQ(statistics.axis, interactiveStatistics.axis);

        test::TempFolder folder;
        std::ostringstream graphOut, graphErr;
        ASSERT_EQ(OnReplay(path, {}, graphErr, RunGraphCommand,
                           folder.Path() / "g.svg", kDefaultGraphWidth, kDefaultGraphHeight, graphOut, graphErr),
                  kExitOk);
        const std::string svg = test::ReadFileBytes(folder.Path() / "g.svg");
        // The colour of the first line for each team shows both teams' players were drawn.
        EXPECT_NE(svg.find("stroke=\"#0000ff\""), std::string::npos);  // the first allied player
        EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);  // the first axis player
    }
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick::cli
