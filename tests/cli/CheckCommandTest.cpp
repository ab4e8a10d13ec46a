// tarnwick-cli check: the rules file (each key, bad lines with their number, unknown keys), the
// reasons a match is flagged, the exit codes and output that parses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <sstream>
#include <string>

#include "cli/CheckCommand.h"
#include "cli/ExitCodes.h"
#include "collection/LeagueRules.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/PythonJson.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

using collection::ReadLeagueRules;
using collection::ReplayRow;
using collection::RuleBreaches;

// A 25-minute 1v1 on Semois: Able (US) against an AI seat (WM), cut at 10:00.
ReplayRow Row() {
    ReplayRow row;
    row.file = "week3/a.rec";
    row.map = "Semois";
    row.lengthSeconds = 1500;
    row.players = {{.number = 1, .name = u"Able", .faction = "US", .side = Side::Allies, .doctrine = "Infantry Company"},
                   {.number = 2, .name = u"Otto", .faction = "WM", .side = Side::Axis, .doctrine = "Terror Doctrine",
                    .human = false}};
    row.commandCount = 900;
    row.lagWarnings = 7;
    row.cut = {CutReason::EndsEarly, 600, 1500};
    return row;
}

std::vector<std::string> Breaches(const std::string& rulesText, const ReplayRow& row = Row()) {
    const Result<collection::LeagueRules> rules = ReadLeagueRules(rulesText);
    EXPECT_TRUE(rules.Ok()) << rulesText << ": " << rules.Failure().message;
    return rules ? RuleBreaches(*rules, row) : std::vector<std::string>{};
}

TEST(LeagueRules, EachKeyPassesOrFlags) {
    using Lines = std::vector<std::string>;
    struct Case { const char* name; const char* rules; Lines breaches; } cases[] = {
        {"no rules", "# nothing yet\n\n", {}},
        {"factions allowed, long names too", "factions = us, Wehrmacht", {}},
        {"a faction not allowed", "factions = US, PE", {"player 2 Otto plays WM, not allowed (US, PE)"}},
        {"doctrines", "doctrines = Infantry Company, Armor Company",
         {"player 2 Otto chose Terror Doctrine, not an allowed doctrine"}},
        {"map in the pool", "maps = Duclair, semois", {}},
        {"map not in the pool", "maps = Duclair", {"map Semois is not in the pool"}},
        {"minimum length in minutes", "min_length = 25", {}},
        {"minimum length as MM:SS", "min_length = 25:01", {"length 25:00 is under the minimum 25:01"}},
        {"humans only", "humans_only = yes", {"player 2 Otto is an AI seat"}},
        {"humans only off", "humans_only = no", {}},
        {"lag warnings", "max_lag_warnings = 5", {"7 lag warnings, more than 5"}},
        {"lag warnings within", "max_lag_warnings = 7", {}},
        {"no cut files", "no_cut_files = yes", {"the file ends at 10:00 of the match's 25:00: it was cut short"}},
        {"every reason at once, as Notepad saves it", "\xEF\xBB\xBFmaps = Duclair\r\nhumans_only = yes\r\n",
         {"map Semois is not in the pool", "player 2 Otto is an AI seat"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Breaches(c.rules), c.breaches) << c.name;
}

TEST(LeagueRules, AFileWithoutPlayersOrCommandsIsNoMatch) {
    ReplayRow noPlayers = Row();
    noPlayers.players.clear();
    EXPECT_EQ(Breaches("", noPlayers), std::vector<std::string>{"no players: not a match"});
    ReplayRow noCommands = Row();
    noCommands.commandCount = 0;
    EXPECT_EQ(Breaches("", noCommands), std::vector<std::string>{"no commands: not a match"});
}

TEST(LeagueRules, BadLinesAreRefusedWithTheirNumber) {
    struct Case { const char* rules; const char* error; } cases[] = {
        {"# league\nmap = Semois", "line 2: unknown key 'map' (keys: factions, doctrines, maps, min_length, "
                                  "humans_only, max_lag_warnings, no_cut_files)"},
        {"factions US", "line 1: expected 'key = value'"},
        {"\n\nfactions = US, Soviets", "line 3: unknown faction 'Soviets' (US, GB, WM, PE)"},
        {"min_length = soon", "line 1: min_length takes minutes or MM:SS, not 'soon'"},
        {"min_length = 10:75", "line 1: min_length takes minutes or MM:SS, not '10:75'"},
        {"humans_only = maybe", "line 1: humans_only takes yes or no, not 'maybe'"},
        {"max_lag_warnings = -1", "line 1: max_lag_warnings takes a whole number, not '-1'"},
        {"maps = Semois\nmaps = Duclair", "line 2: 'maps' is given twice"},
        {"maps =", "line 1: 'maps' has no value"},
    };
    for (const auto& c : cases) {
        const Result<collection::LeagueRules> rules = ReadLeagueRules(c.rules);
        ASSERT_FALSE(rules.Ok()) << c.rules;
        EXPECT_EQ(rules.Failure().message, c.error) << c.rules;
    }
}

TEST(CheckCommand, ExitCodesAndOutputs) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "week");
    folder.Write("week/a.rec", test::ReplayBuilder()
                                   .LengthTicks(8 * 1500)
                                   .AddPlayer({.name = u"Able", .faction = 6})
                                   .AddPlayer({.name = u"Otto", .faction = 4})
                                   .Body(std::string(16, '\x11') + test::RawCommandBytes({.playerByte = 232, .length = 16, .type = 63}))
                                   .Build());
    const auto pass = folder.Write("pass.txt", "maps = Semois\n");
    const auto flag = folder.Write("flag.txt", "# week 3\nfactions = US, GB\n");
    const auto bad = folder.Write("bad.txt", "factions = US\nmap = Semois\n");
    struct Case { const char* name; std::filesystem::path rules; SummaryFormat format; int code; std::string text; } cases[] = {
        {"pass", pass, SummaryFormat::Text, kExitOk, "PASS " + (folder.Path() / "week/a.rec").string() + "\n"},
        {"flag", flag, SummaryFormat::Text, kExitFlagged, "  - player 2 Otto plays WM, not allowed (US, GB)\n"},
        {"bad line", bad, SummaryFormat::Text, kExitUsage, "bad.txt, line 2: unknown key 'map'"},
        {"no rules file", folder.Path() / "none.txt", SummaryFormat::Text, kExitCouldNotOpen,
         "Could not open the rules file (no such file)."},
        {"csv", flag, SummaryFormat::Csv, kExitFlagged, ",FLAG,\"player 2 Otto plays WM"},
        {"json", flag, SummaryFormat::Json, kExitFlagged, "\"verdict\": \"FLAG\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        const CheckRequest request{c.rules, {.paths = {folder.Path() / "week"}, .format = c.format}};
        EXPECT_EQ(RunCheckCommand(request, {}, out, err), c.code) << c.name;
        EXPECT_NE((out.str() + err.str()).find(c.text), std::string::npos) << c.name << "\n" << out.str() << err.str();
        if (c.format == SummaryFormat::Text || !test::HavePython()) continue;
        test::TempFolder scratch;
        std::map<std::string, std::string> values;
        std::string error;
        const bool parsed = c.format == SummaryFormat::Csv ? test::ParseCsvWithPython(scratch, out.str(), values, error)
                                                           : test::ParseWithPython(scratch, out.str(), values, error);
        EXPECT_TRUE(parsed) << c.name << ": " << error;
        EXPECT_EQ(values["[0].verdict"], "\"FLAG\"") << c.name;
    }
}

TEST(CheckCommand, ARulesFileThatCannotBeReadSaysWhy) {
    test::TempFolder folder;
    folder.Write("a.rec", test::OneRetreatReplay());
    std::filesystem::create_directory(folder.Path() / "rules-folder");
    const std::filesystem::path fifo = folder.Path() / "rules-fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = folder.Write("huge.txt", std::string(collection::kMaxRulesFileBytes + 1, '#'));
    const auto utf16 = folder.Write("notepad.txt", std::string("\xFF\xFEm\0a\0p\0s\0", 10));
    struct Case { const char* name; std::filesystem::path rules; const char* reason; } cases[] = {
        {"missing", folder.Path() / "none.txt", "(no such file)"},
        {"a folder", folder.Path() / "rules-folder", "(it is a folder)"},
        {"a FIFO", fifo, "(not a regular file)"},
        {"over 1 MB", huge, "(larger than 1 MB: no rules file)"},
        {"UTF-16", utf16, "(UTF-16 text: save it as UTF-8)"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCheckCommand({c.rules, {.paths = {folder.Path()}}}, {}, out, err), kExitCouldNotOpen) << c.name;
        EXPECT_NE(err.str().find(std::string("Could not open the rules file ") + c.reason), std::string::npos)
            << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::cli
