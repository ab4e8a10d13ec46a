// tarnwick-cli info: output on a replay, and the messages and exit codes for bad input.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliArguments.h"
#include "cli/InfoCommand.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

TEST(InfoCommand, PrintsHeaderSettingsAndPlayers) {
    test::TempFolder folder;
    // 8 * 60 ticks show as Length 00:01:00. The date, map and settings in the expected text come
    // from what ReplayBuilder writes when they are not set.
    const auto path = folder.Write("m.rec", test::ReplayBuilder()
                                                .InternalName(u"Final")
                                                .LengthTicks(8 * 60)
                                                .AddPlayer({u"\u2660", 0, 6})
                                                .AddPlayer({u"Otto", 2, 4})
                                                .Build());
    std::ostringstream out, err;
    // {} is the default common options. The command runs only after OnReplay's load and analysis
    // step succeeds.
    EXPECT_EQ(OnReplay(path, {}, err, RunInfoCommand, out), kExitOk);
    EXPECT_EQ(out.str(),
              "Name: Final\nMatch: automatch\nVersion: 2.6+\nType: Multiplayer\nLength: 00:01:00\n"
              "Date: 29/10/2024 22:01\nMap: Semois\nRecorded by: \u2660\n"
              "Result: unknown: nobody left before the recording ended\n\n"
              "Win condition: Victory Point (500 pts)\nStarting Location: Random\nStarting Resources: Standard\n\n"
              "Players:\n  1. \u2660 (local human, US, allies), last command 00:00:00, 0 commands found\n"
              "  2. Otto (remote human, WM, axis), last command 00:00:00, 0 commands found\n");
    EXPECT_EQ(err.str(), "");
}

TEST(InfoCommand, BadInputGivesTheMessageAndItsExitCode) {
    test::TempFolder folder;
    // A missing file and a folder both fail to open. An empty file is not a replay, and neither is
    // a file whose "COH__REC" marker appears only after 33 other bytes.
    struct Case { std::filesystem::path path; int code; const char* message; } cases[] = {
        {folder.Path() / "missing.rec", kExitCouldNotOpen, "Could not open file."},
        {folder.Path(), kExitCouldNotOpen, "Could not open file."},
        {folder.Write("empty.rec", ""), kExitNotAReplay, "Selected file is not a Company of Heroes replay."},
        {folder.Write("late.rec", std::string(33, 'x') + "COH__REC"), kExitNotAReplay,
         "Selected file is not a Company of Heroes replay."},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(OnReplay(c.path, {}, err, RunInfoCommand, out), c.code);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // Every error message must name the file it is about, as well as the reason.
        EXPECT_NE(err.str().find(c.path.string()), std::string::npos) << err.str();
    }
}

TEST(CliArguments, WholeNumbers) {
    // Only an optional minus sign followed by digits that fit in an int is accepted. Empty text,
    // trailing letters, a leading space, exponent notation and 99999999999 (beyond a 32-bit int)
    // all give nullopt.
    struct Case { const char* text; std::optional<int> value; } cases[] = {
        {"12", 12}, {"-3", -3}, {"0", 0},
        {"", std::nullopt}, {"1x", std::nullopt}, {" 1", std::nullopt}, {"1e3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(CliArguments, SplitsCommandPositionalWordsAndOptions) {
    // "--player" is listed as taking a value, so "2" binds to it. "--lag" is not listed, so it
    // becomes a flag. "a.rec" is the only word left after the command word, so it is the one
    // positional.
    const CliArguments args = ParseCliArguments({"log", "a.rec", "--player", "2", "--lag"}, {"--player"});
    EXPECT_EQ(args.command, "log");
    EXPECT_EQ(args.positional, std::vector<std::string>{"a.rec"});
    EXPECT_EQ(args.Option("--player"), "2");
    EXPECT_TRUE(args.Flag("--lag"));
    // An option that needs a value but is the last word gives an error text instead of a value.
    EXPECT_EQ(ParseCliArguments({"ids", "--data"}, {"--data"}).error, "--data needs a value");
}

}  // namespace
}  // namespace tarnwick::cli
