// tarnwick-cli check: the rules file (each key, bad lines with their number, unknown keys), the
// reasons a match is flagged, the exit codes and output that parses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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

// A 25-minute 1v1 multiplayer match on Semois on 29 October 2024, high resources and 500 victory
// points: Able (US) against an AI seat (WM), cut at 10:00.
ReplayRow Row() {
    ReplayRow row;
    row.file = "week3/a.rec";
    row.date = "29/10/2024 22:01";
    // Minutes since 1970 at 22:01 on that day: the day count times 1440, plus 22 × 60 + 1 = 1321
    // minutes into the day. The from/until rules are judged on this value.
    row.dateOrder = DaysSince1970(2024, 10, 29) * 24 * 60 + 22 * 60 + 1;
    row.map = "Semois";
    row.matchType = "Multiplayer";
    // 1500 seconds is the 25:00 that the min_length and cut messages print.
    row.lengthSeconds = 1500;
    row.victoryPoints = 500;
    row.resources = collection::StartingResources::High;
    // Otto is marked non-human, which makes him the AI seat that humans_only flags and that the
    // roster check leaves out.
    row.players = {{.number = 1, .name = u"Able", .faction = "US", .side = Side::Allies, .doctrine = "Infantry Company"},
                   {.number = 2, .name = u"Otto", .faction = "WM", .side = Side::Axis, .doctrine = "Terror Doctrine",
                    .human = false}};
    row.commandCount = 900;
    row.lagWarnings = 7;
    // The file stops at 600 of the match's 1500 seconds, which no_cut_files reports as "10:00 of
    // the match's 25:00".
    row.cut = {CutReason::EndsEarly, 600, 1500};
    return row;
}

// Reads the rules text and returns the breaches it finds in the row. A parse failure is recorded
// with EXPECT, not ASSERT, so the calling loop goes on to its other cases. The helper then returns
// an empty list, and a case that expected breaches fails a second time.
std::vector<std::string> Breaches(const std::string& rulesText, const ReplayRow& row = Row()) {
    const Result<collection::LeagueRules> rules = ReadLeagueRules(rulesText);
    EXPECT_TRUE(rules.Ok()) << rulesText << ": " << rules.Failure().message;
    return rules ? RuleBreaches(*rules, row) : std::vector<std::string>{};
}

// Table of cases, one per rules key, each holding both a passing value and a failing one. Values
// compare without case ("us", "semois", "2V2", "multiplayer", "standard"). Limits are inclusive:
// min_length 25 equals the 1500-second length and passes, while 25:01 (1501 s) fails.
// max_lag_warnings 7 equals the row's 7 and passes.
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
        {"team size", "team_size = 1v1, 2v2", {}},
        {"team size not allowed", "team_size = 2V2, 3v3", {"teams of 1v1, not 2v2, 3v3"}},
        {"match type, any case", "match_type = multiplayer", {}},
        {"match type not allowed", "match_type = Skirmish", {"match type Multiplayer, not Skirmish"}},
        {"within the dates, both days whole", "from = 2024-10-29\nuntil = 2024-10-29", {}},
        {"before the first day", "from = 2024-10-30", {"played 2024-10-29, before 2024-10-30"}},
        {"after the last day", "until = 2024-10-28", {"played 2024-10-29, after 2024-10-28"}},
        {"resources", "resources = High", {}},
        {"resources not allowed", "resources = standard", {"starting resources high, not standard"}},
        {"victory points", "victory_points = 500", {}},
        {"victory points not allowed", "victory_points = 1000", {"victory points 500, not 1000"}},
        {"every reason at once, as Notepad saves it", "\xEF\xBB\xBFmaps = Duclair\r\nhumans_only = yes\r\n",
         {"map Semois is not in the pool", "player 2 Otto is an AI seat"}},
    };
    // Breaches are compared as an ordered list, so the last case also fixes the order: map before
    // players.
    for (const auto& c : cases) EXPECT_EQ(Breaches(c.rules), c.breaches) << c.name;
}

// A setting the replay does not record counts as a breach, not a pass. Unknown resources and zero
// victory points are printed as "unknown".
TEST(LeagueRules, SettingsTheFileDoesNotHoldAreFlagged) {
    ReplayRow operation = Row();
    operation.resources = collection::StartingResources::Unknown;
    operation.victoryPoints = 0;
    EXPECT_EQ(Breaches("resources = high\nvictory_points = 500", operation),
              (std::vector<std::string>{"starting resources unknown, not high", "victory points unknown, not 500"}));
    ReplayRow uneven = Row();
    // A third Allies player makes the sides 2v1. That size is outside every allowed list, and the
    // message prints it as it stands.
    uneven.players.push_back({.number = 3, .name = u"Baker", .faction = "GB", .side = Side::Allies});
    EXPECT_EQ(Breaches("team_size = 1v1, 2v2", uneven), std::vector<std::string>{"teams of 2v1, not 1v1, 2v2"});
}

// "10-12-2016" reads as 10 December under DayMonth, which is after from 2016-11-01, so it passes.
// SetDayMonthOrder(MonthDay) rereads the date text as 12 October, which falls before that day. The
// dateOrder set here is not what decides the second check.
TEST(LeagueRules, AnAmbiguousDateIsJudgedInTheOrderTaken) {
    ReplayRow row = Row();
    row.date = "10-12-2016 20:32";
    row.dayMonthOrder = DateOrder::DayMonth;
    row.dateOrder = DaysSince1970(2016, 12, 10) * 24 * 60;
    const std::string rules = "from = 2016-11-01";
    EXPECT_EQ(Breaches(rules, row), std::vector<std::string>{});
    std::vector<ReplayRow> rows = {row};
    collection::SetDayMonthOrder(rows, DateOrder::MonthDay);
    EXPECT_EQ(Breaches(rules, rows[0]), std::vector<std::string>{"played 2016-10-12, before 2016-11-01"});
    // A date the parser cannot read falls back to dateOrder, and the message says the day came
    // from when the file was written.
    ReplayRow unread = Row();
    unread.date = "yesterday";
    unread.dateOrder = DaysSince1970(2016, 10, 12) * 24 * 60;
    EXPECT_EQ(Breaches(rules, unread), std::vector<std::string>{"date unread, file written 2016-10-12, before 2016-11-01"});
}

// The roster text carries a leading mark, a comment, CRLF line ends and a blank line, all of which
// are skipped. Each line is a name followed by comma-separated aliases, trimmed of spaces. Lookups
// ignore case, "Zhenya" finds the alias "zhenya", and the match must be whole: "Able3" finds
// nobody.
TEST(Roster, NamesAndAliasesAndBadLines) {
    const Result<collection::Roster> roster =
        collection::ReadRoster("\xEF\xBB\xBF# week 3\r\nAble, Able2 , [CoH] Able\r\n\r\nBaker\n\u0416enya,zhenya\n");
    ASSERT_TRUE(roster.Ok()) << roster.Failure().message;
    struct Case { const char16_t* played; const char* player; } found[] = {
        {u"Able", "Able"}, {u"able2", "Able"}, {u"[CoH] Able", "Able"}, {u"BAKER", "Baker"},
        {u"\u0416enya", "\xD0\x96" "enya"}, {u"Zhenya", "\xD0\x96" "enya"}, {u"Charlie", nullptr}, {u"Able3", nullptr},
    };
    for (const auto& c : found) {
        // A null result means the played name is on no roster line.
        const collection::RosterPlayer* player = collection::FindRosterPlayer(*roster, c.played);
        EXPECT_EQ(player ? player->name : "-", c.player ? c.player : "-") << Utf8FromUtf16(c.played);
    }
    struct Bad { const char* text; const char* error; } bad[] = {
        {"Able, Ace\nBaker, ace", "line 2: 'ace' is already a name of Able"},
        {"Able\n\nable", "line 3: 'able' is already a name of Able"},
        {"Able\n, Ace", "line 2: a line starts with no name"},
        {"Able\xFF", "line 1: not UTF-8 text"},
    };
    for (const auto& c : bad) {
        const Result<collection::Roster> read = collection::ReadRoster(c.text);
        ASSERT_FALSE(read.Ok()) << c.text;
        EXPECT_EQ(read.Failure().message, c.error) << c.text;
    }
}

// Rules and roster are read in two steps: ReadLeagueRules only parses the text, and LoadRoster
// opens the roster file relative to the folder it is given. Charlie is added as a human who is on
// no roster, while the AI seat Otto is never checked against it. A roster that fails to read
// reports its own line inside the rules file's line.
TEST(LeagueRules, ARosterBesideTheRulesNamesUnknownPlayers) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "league");
    folder.Write("league/players.txt", "Able, Ace\nBaker\n");
    folder.Write("league/broken.txt", "Able\nBaker, able\n");
    ReplayRow row = Row();
    row.players.push_back({.number = 3, .name = u"Charlie", .faction = "GB", .side = Side::Allies});
    struct Case { const char* name; const char* rules; std::vector<std::string> breaches; const char* error; } cases[] = {
        {"on the roster, the AI seat not asked", "roster = players.txt", {"player 3 Charlie is not on the roster"}, ""},
        {"no such roster", "# league\nroster = nobody.txt", {}, "line 2: roster nobody.txt: no such file"},
        {"a roster that does not read", "roster = broken.txt", {},
         "line 1: roster broken.txt, line 2: 'able' is already a name of Able"},
    };
    for (const auto& c : cases) {
        Result<collection::LeagueRules> rules = ReadLeagueRules(c.rules);
        ASSERT_TRUE(rules.Ok()) << c.name;
        // An empty message stands for success, so one expected string covers both outcomes.
        const Result<> loaded = collection::LoadRoster(*rules, folder.Path() / "league");
        EXPECT_EQ(loaded.Ok() ? std::string() : loaded.Failure().message, c.error) << c.name;
        // Breaches are checked only once a roster has loaded.
        if (loaded) {
            EXPECT_EQ(RuleBreaches(*rules, row), c.breaches) << c.name;
        }
    }
}

// Reads a file from the source tree, two folders above the shipped data path, with no newline
// translation. A missing file yields an empty string, which the callers ASSERT against.
std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TARNWICK_SHIPPED_ID_DATA).parent_path().parent_path() / relative,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The example the README shows and the downloads ship: it allows US, WM and PE, so every doctrine
// of those factions (as tarnwick.dat names the command trees) must pass and the British ones not.
TEST(LeagueRules, TheShippedExampleAllowsEveryDoctrineOfItsFactions) {
    const std::string example = SourceFile("docs/league-rules.example.txt");
    ASSERT_FALSE(example.empty());
    // The README must quote the example file exactly, inside a fenced block, so the docs and the
    // shipped file cannot drift apart.
    EXPECT_NE(SourceFile("README.md").find("```\n" + example + "```\n"), std::string::npos);
    const Result<collection::LeagueRules> rules = ReadLeagueRules(example);
    ASSERT_TRUE(rules.Ok()) << rules.Failure().message;
    // The doctrine names in the cases are checked against the data file's COMMANDTREE entries, so
    // a spelling in the rules that the game data does not use shows up here.
    const std::string data = SourceFile("data/tarnwick.dat");
    struct Case { const char* faction; const char* doctrine; bool allowed; } cases[] = {
        {"US", "Infantry Company", true},        {"US", "Airborne Company", true},
        {"US", "Armor Company", true},           {"WM", "Defensive Doctrine", true},
        {"WM", "Blitzkrieg Doctrine", true},     {"WM", "Terror Doctrine", true},
        {"PE", "Luftwaffe Tactics", true},       {"PE", "Scorched Earth Tactics", true},
        {"PE", "Tank Destroyer Tactics", true},  {"GB", "Royal Artillery Support", false},
        {"GB", "Royal Commandos Support", false}, {"GB", "Royal Engineers Support", false},
    };
    for (const auto& c : cases) {
        // Each case names a real command tree; otherwise the pass or flag below would prove
        // nothing.
        EXPECT_NE(data.find(std::string("COMMANDTREE,\"") + c.doctrine + "\""), std::string::npos) << c.doctrine;
        ReplayRow row = Row();
        row.players[0].faction = c.faction;
        row.players[0].doctrine = c.doctrine;
        const std::vector<std::string> breaches = RuleBreaches(*rules, row);
        // Only the doctrine breach is counted, because the British rows also draw a faction
        // breach.
        const bool flagged = std::any_of(breaches.begin(), breaches.end(), [](const std::string& breach) {
            return breach.find("not an allowed doctrine") != std::string::npos;
        });
        EXPECT_EQ(flagged, !c.allowed) << c.doctrine;
    }
}

// These two breaches come even from empty rules: a file with no players or no commands is refused
// as a match before any key is judged.
TEST(LeagueRules, AFileWithoutPlayersOrCommandsIsNoMatch) {
    ReplayRow noPlayers = Row();
    noPlayers.players.clear();
    EXPECT_EQ(Breaches("", noPlayers), std::vector<std::string>{"no players: not a match"});
    ReplayRow noCommands = Row();
    noCommands.commandCount = 0;
    EXPECT_EQ(Breaches("", noCommands), std::vector<std::string>{"no commands: not a match"});
}

// Every malformed line fails the whole read, and the error gives that line's number, counting
// comments and blank lines. Values are checked for shape and range: 10:75 has too many seconds,
// 2024-02-30 is no calendar day, 1v2 is uneven. A key given twice, or until before from, is
// reported on the later line.
TEST(LeagueRules, BadLinesAreRefusedWithTheirNumber) {
    struct Case { const char* rules; const char* error; } cases[] = {
        {"# league\nmap = Semois", "line 2: unknown key 'map' (keys: factions, doctrines, maps, min_length, "
                                  "humans_only, max_lag_warnings, no_cut_files, team_size, match_type, roster, "
                                  "from, until, resources, victory_points)"},
        {"factions US", "line 1: expected 'key = value'"},
        {"\n\nfactions = US, Soviets", "line 3: unknown faction 'Soviets' (US, GB, WM, PE)"},
        {"min_length = soon", "line 1: min_length takes minutes or MM:SS, not 'soon'"},
        {"min_length = 10:75", "line 1: min_length takes minutes or MM:SS, not '10:75'"},
        {"humans_only = maybe", "line 1: humans_only takes yes or no, not 'maybe'"},
        {"max_lag_warnings = -1", "line 1: max_lag_warnings takes a whole number, not '-1'"},
        {"maps = Semois\nmaps = Duclair", "line 2: 'maps' is given twice"},
        {"maps =", "line 1: 'maps' has no value"},
        {"team_size = 1v1, 5v5", "line 1: team_size takes 1v1, 2v2, 3v3 or 4v4, not '5v5'"},
        {"team_size = 1v2", "line 1: team_size takes 1v1, 2v2, 3v3 or 4v4, not '1v2'"},
        {"match_type = Ranked", "line 1: unknown match type 'Ranked' (Multiplayer, Skirmish, Campaign, Playback, None)"},
        {"roster =", "line 1: 'roster' has no value"},
        {"from = 2024-02-30", "line 1: from takes a date as YYYY-MM-DD, not '2024-02-30'"},
        {"until = 29/10/2024", "line 1: until takes a date as YYYY-MM-DD, not '29/10/2024'"},
        {"from = 2024-10-01\nuntil = 2024-09-30", "line 2: until 2024-09-30 comes before from 2024-10-01"},
        {"resources = plenty", "line 1: resources takes standard or high, not 'plenty'"},
        {"victory_points = 300", "line 1: victory_points takes 250, 500 or 1000, not '300'"},
    };
    // ASSERT_FALSE guards the Failure() call on the next line.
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
    // One rules file per outcome: pass, flagged, a bad line, a roster naming both players, a
    // roster naming only Able, a missing roster and a malformed roster.
    const auto pass = folder.Write("pass.txt", "maps = Semois\n");
    const auto flag = folder.Write("flag.txt", "# week 3\nfactions = US, GB\n");
    const auto bad = folder.Write("bad.txt", "factions = US\nmap = Semois\n");
    folder.Write("players.txt", "Able\nOtto, Otto the Great\n");
    const auto onRoster = folder.Write("roster.txt", "roster = players.txt\n");
    folder.Write("week-players.txt", "Able\n");
    const auto offRoster = folder.Write("off-roster.txt", "# week 3\nroster = week-players.txt\n");
    const auto noRoster = folder.Write("no-roster.txt", "roster = nobody.txt\n");
    folder.Write("bad-players.txt", "Able\n, Ace\n");
    const auto badRoster = folder.Write("bad-roster.txt", "roster = bad-players.txt\n");
    // Each case runs the same week folder, so its exit code and one expected fragment separate the
    // outcomes. A bad line or malformed roster gives kExitUsage; a missing rules or roster file
    // gives kExitCouldNotOpen.
    struct Case { const char* name; std::filesystem::path rules; SummaryFormat format; int code; std::string text; } cases[] = {
        {"pass", pass, SummaryFormat::Text, kExitOk, "PASS " + (folder.Path() / "week/a.rec").string() + "\n"},
        {"flag", flag, SummaryFormat::Text, kExitFlagged, "  - player 2 Otto plays WM, not allowed (US, GB)\n"},
        {"bad line", bad, SummaryFormat::Text, kExitUsage, "bad.txt, line 2: unknown key 'map'"},
        {"no rules file", folder.Path() / "none.txt", SummaryFormat::Text, kExitCouldNotOpen,
         "Could not open the rules file (no such file)."},
        {"on the roster", onRoster, SummaryFormat::Text, kExitOk, "PASS "},
        {"off the roster", offRoster, SummaryFormat::Text, kExitFlagged, "  - player 2 Otto is not on the roster\n"},
        {"no roster file", noRoster, SummaryFormat::Text, kExitCouldNotOpen,
         "no-roster.txt, line 1: roster nobody.txt: no such file."},
        {"a roster that is no roster", badRoster, SummaryFormat::Text, kExitUsage,
         "bad-roster.txt, line 1: roster bad-players.txt, line 2: a line starts with no name"},
        {"csv", flag, SummaryFormat::Csv, kExitFlagged, ",FLAG,\"player 2 Otto plays WM"},
        {"json", flag, SummaryFormat::Json, kExitFlagged, "\"verdict\": \"FLAG\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // The folder path is given, not the file, so the command has to find a.rec inside it
        // itself.
        const CheckRequest request{c.rules, {.paths = {folder.Path() / "week"}, .format = c.format}};
        EXPECT_EQ(RunCheckCommand(request, {}, out, err), c.code) << c.name;
        // The fragment may sit on either stream, so both are searched together.
        EXPECT_NE((out.str() + err.str()).find(c.text), std::string::npos) << c.name << "\n" << out.str() << err.str();
        // Only CSV and JSON output is parsed, and only where Python is available to parse it.
        if (c.format == SummaryFormat::Text || !test::HavePython()) continue;
        test::TempFolder scratch;
        std::map<std::string, std::string> values;
        std::string error;
        // Python's own parser proves the output is valid. The values come back keyed as
        // "[0].field", with string values still in their quotes.
        const bool parsed = c.format == SummaryFormat::Csv ? test::ParseCsvWithPython(scratch, out.str(), values, error)
                                                           : test::ParseWithPython(scratch, out.str(), values, error);
        EXPECT_TRUE(parsed) << c.name << ": " << error;
        EXPECT_EQ(values["[0].verdict"], "\"FLAG\"") << c.name;
        // The verdict sits beside the probable result, which this match does not tell.
        const bool csv = c.format == SummaryFormat::Csv;
        // An unknown winner is an empty CSV field but a JSON null; resultReason must still be
        // present as a key.
        EXPECT_EQ(values["[0].probableWinner"], csv ? "\"\"" : "null") << c.name;
        EXPECT_EQ(values.count("[0].resultReason"), 1u) << c.name;
    }
}

// Each unreadable kind of rules file gives kExitCouldNotOpen, a reason on the error stream and
// nothing on standard output.
TEST(CheckCommand, ARulesFileThatCannotBeReadSaysWhy) {
    test::TempFolder folder;
    folder.Write("a.rec", test::OneRetreatReplay());
    std::filesystem::create_directory(folder.Path() / "rules-folder");
    const std::filesystem::path fifo = folder.Path() / "rules-fifo";
    // A FIFO is not a regular file, and opening it to read would wait for a writer, so the command
    // must refuse it by its type.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One byte over kMaxRulesFileBytes, the smallest size that must be refused.
    const auto huge = folder.Write("huge.txt", std::string(collection::kMaxRulesFileBytes + 1, '#'));
    // The length is given as 10 because the text holds NUL bytes, which would end a plain C string
    // early.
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
