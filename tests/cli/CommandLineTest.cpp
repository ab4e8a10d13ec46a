// The command line as a person types it: players and classes by name, minutes, one-line usage
// errors, a command's own help, standard output for -o -, refused extensions, why a file could not
// be opened, and json output that is the same on every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "cli/CliArguments.h"
#include "cli/CommandLine.h"
#include "cli/ExitCodes.h"
#include "cli/NameChoice.h"
#include "tests/cli/RunWords.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

namespace fs = std::filesystem;

// Numbers players from 1 in list order, the way the choice messages number them.
std::vector<PlayerRecord> Players(const std::vector<std::u16string>& names) {
    std::vector<PlayerRecord> players;
    for (const std::u16string& name : names) {
        PlayerRecord player;
        player.playerNumber = static_cast<int>(players.size()) + 1;
        player.name = name;
        players.push_back(player);
    }
    return players;
}

// A number, a whole name or the beginning of one; the failure's words checked by a part of them.
struct ChoiceCase {
    const char* given;
    int chosen;            // -1: refused
    const char* problem;   // part of the failure line
};

TEST(CommandLine, PlayersByNumberNameOrBeginning) {
    // The names set up the hard cases: "otto" and "Otto" differ only by case, "Ott" is a whole
    // name that also begins both of them, and one name is the digit "2".
    const std::vector<PlayerRecord> players = Players({u"Abel", u"Abby", u"otto", u"Otto", u"Ott", u"Ölaf", u"2"});
    // Matching tries a number first, then a whole name, then a beginning. Case is ignored unless
    // two names tie, in which case the exact case wins. "Ab" begins both Abel and Abby, so it is
    // refused and both are named.
    const ChoiceCase cases[] = {
        {"1", 1, ""},
        {"0", 0, ""},                     // every player
        {"abel", 1, ""},                  // case does not matter
        {"ABB", 2, ""},                   // a beginning only one name has
        {"Otto", 4, ""},                  // two names without case: the one in the same case
        {"ott", 5, ""},                   // a whole name before the names it begins
        {"öl", 6, ""},                    // accented letters fold too
        {"Ab", -1, "could be 'Abel' (1) or 'Abby' (2)"},
        {"OTTO", -1, "could be 'otto' (3) or 'Otto' (4)"},
        {"9", -1, "this match has no player 9 (players: 1 Abel, 2 Abby"},
        {"Zed", -1, "this match has no player Zed"},
        {"", -1, "no player"},
    };
    for (const ChoiceCase& c : cases) {
        // The failure text is compared by a fragment, since the full message goes on to list every
        // player.
        const Result<int, std::string> chosen = ChoosePlayer(c.given, players);
        if (c.chosen >= 0) {
            ASSERT_TRUE(chosen) << c.given << ": " << chosen.Failure();
            EXPECT_EQ(*chosen, c.chosen) << c.given;
        } else {
            ASSERT_FALSE(chosen) << c.given;
            EXPECT_NE(chosen.Failure().find(c.problem), std::string::npos) << c.given << ": " << chosen.Failure();
        }
    }
}

// A class is chosen by its code or its name, with case, spaces, hyphens and underscores all
// treated alike. "Building Construction" is accepted as a second name for class 3. A beginning
// such as "def" must fit one name only: "unit" and "abilities" each begin more than one.
TEST(CommandLine, CommandClassesByCodeOrName) {
    const ChoiceCase cases[] = {
        {"1", 1, ""},
        {"99", 99, ""},  // every class
        {"production", 1, ""},
        {"Buildings", 3, ""},
        {"Building Construction", 3, ""},  // the window's filter name
        {"unit-upgrades", 5, ""},
        {"def", 4, ""},
        {"unit", -1, "could be 'unit upgrades' (5)"},
        {"abilities", -1, "could be 'abilities obtained'"},
        {"12345", -1, "there is no command class 12345"},
        {"tanks", -1, "there is no command class tanks"},
    };
    for (const ChoiceCase& c : cases) {
        const Result<int, std::string> chosen = ChooseCommandClass(c.given);
        if (c.chosen >= 0) {
            ASSERT_TRUE(chosen) << c.given << ": " << chosen.Failure();
            EXPECT_EQ(*chosen, c.chosen) << c.given;
        } else {
            ASSERT_FALSE(chosen) << c.given;
            EXPECT_NE(chosen.Failure().find(c.problem), std::string::npos) << c.given << ": " << chosen.Failure();
        }
    }
    // Spaces and underscores are checked only to land on the same class, without naming its code.
    const Result<int, std::string> spaced = ChooseCommandClass("unit commands");
    const Result<int, std::string> underscored = ChooseCommandClass("UNIT_COMMANDS");
    ASSERT_TRUE(spaced && underscored);
    EXPECT_EQ(*spaced, *underscored);
}

// Times are given as whole minutes, MM:SS or H:MM:SS and are returned in seconds; "1:02:03" is
// 3600 + 120 + 3 = 3723. Signs, fractions, unit letters, empty text and 100000 minutes all give no
// value.
TEST(CommandLine, GameTimesAsMinutesOrClock) {
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {
        {"5", 300}, {"0", 0}, {"05:30", 330}, {"1:02:03", 3723}, {"-5", std::nullopt},
        {"5.5", std::nullopt}, {"5m", std::nullopt}, {"", std::nullopt}, {"100000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCliGameTime(c.text), c.seconds) << c.text;
}

std::string TwoPlayerReplay() {
    return test::ReplayBuilder()
        .AddPlayer({.name = u"Abel", .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Build();
}

// Each bad command line exits with kExitUsage and writes exactly one error line, ending with a
// pointer to the right help: the command's own help, or the general help for an unknown command or
// option. Nothing goes to standard output.
TEST(CommandLine, UsageErrorsAreOneLineThatPointsToTheHelp) {
    const test::TempFolder folder;
    const std::string replay = folder.Write("m.rec", TwoPlayerReplay()).string();
    const std::string svg = (folder.Path() / "m.svg").string();
    const struct {
        std::vector<std::string> words;
        const char* line;
    } cases[] = {
        {{"map", replay}, "tarnwick-cli: 'map' needs -o FILE.svg; see tarnwick-cli map --help\n"},
        {{"map", replay, "-o", svg, "--at", "x"},
         "tarnwick-cli: --at takes a game time as MM:SS or minutes, e.g. 12:30 or 12; see tarnwick-cli map --help\n"},
        {{"map", replay, "-o", svg, "--player", "Zed"},
         "tarnwick-cli: this match has no player Zed (players: 1 Abel, 2 Otto); see tarnwick-cli map --help\n"},
        {{"log", replay, "--class", "tanks"},
         "tarnwick-cli: there is no command class tanks; see tarnwick-cli log --help\n"},
        {{"info", replay, "--lag"}, "tarnwick-cli: 'info' does not take --lag; see tarnwick-cli info --help\n"},
        {{"info"}, "tarnwick-cli: 'info' takes one file; see tarnwick-cli info --help\n"},
        {{"rename", replay, ""}, "tarnwick-cli: the new name must have 1 to 40 UTF-16 units; see tarnwick-cli rename --help\n"},
        {{"frobnicate"}, "tarnwick-cli: unknown command: frobnicate; see tarnwick-cli --help\n"},
        {{"--frob"}, "tarnwick-cli: unknown option --frob; see tarnwick-cli --help\n"},
        {{"summary", replay, "--date-order", "ymd"},
         "tarnwick-cli: --date-order takes dmy (day first) or mdy (month first); see tarnwick-cli summary --help\n"},
        {{"check", replay, replay, "--date-order", "DMY"},
         "tarnwick-cli: --date-order takes dmy (day first) or mdy (month first); see tarnwick-cli check --help\n"},
        {{"summary", replay, "--roster", replay},
         "tarnwick-cli: --roster merges the totals of --players; give both; see tarnwick-cli summary --help\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWords(c.words);
        EXPECT_EQ(run.code, kExitUsage) << c.words[0];
        EXPECT_EQ(run.err, c.line);
        EXPECT_EQ(run.out, "");
    }
    // The map runs that did get -o failed on other options and must not have written the SVG.
    EXPECT_FALSE(fs::exists(svg));
}

// The same ambiguous date comes out as a different ISO date in the CSV, depending on --date-order.
TEST(CommandLine, TheDateOrderReachesTheCommands) {
    const test::TempFolder folder;
    const std::string replay =
        folder.Write("m.rec", test::ReplayBuilder().Date(u"10-12-2016 20:32").AddPlayer({.name = u"Able"}).Build()).string();
    struct Case { const char* order; const char* iso; } cases[] = {
        {"dmy", "2016-12-10T20:32"},
        {"mdy", "2016-10-12T20:32"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWords({"summary", replay, "--csv", "--date-order", c.order});
        EXPECT_EQ(run.code, kExitOk) << c.order << ": " << run.err;
        EXPECT_NE(run.out.find(std::string(",") + c.iso + ",true,dateOrder,"), std::string::npos) << c.order << run.out;
    }
}

// Three spellings reach the map help, including -h placed before a replay path. The help must
// begin with the map usage and must not contain another command's help.
TEST(CommandLine, CommandHelpShowsThatCommandOnly) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"map", "--help"}, {"help", "map"}, {"map", "-h", "x.rec"}}) {
        const Outcome run = RunWords(words);
        EXPECT_EQ(run.code, kExitOk);
        EXPECT_TRUE(run.out.starts_with("Usage: tarnwick-cli map REPLAY -o FILE.svg")) << run.out;
        EXPECT_NE(run.out.find("--band N"), std::string::npos);
        EXPECT_EQ(run.out.find("build-order"), std::string::npos) << "another command's help";
    }
    // The general help, unlike a command's help, does list build-order.
    EXPECT_NE(RunWords({"--help"}).out.find("build-order"), std::string::npos);
    const Outcome unknown = RunWords({"help", "frobnicate"});
    EXPECT_EQ(unknown.code, kExitUsage);
    EXPECT_EQ(unknown.err, "tarnwick-cli: unknown command: frobnicate; see tarnwick-cli --help\n");
}

// "ott" begins only Otto in this match, and "--until 5" equals "05:00", so both runs must print
// the same output.
TEST(CommandLine, PlayersByNameReachTheCommands) {
    const test::TempFolder folder;
    const std::string replay = folder.Write("m.rec", TwoPlayerReplay()).string();
    const Outcome byName = RunWords({"build-order", replay, "--player", "ott", "--until", "5"});
    const Outcome byNumber = RunWords({"build-order", replay, "--player", "2", "--until", "05:00"});
    EXPECT_EQ(byName.code, kExitOk) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);
    EXPECT_TRUE(byName.out.starts_with("2 Otto")) << byName.out;
}

// With "-o -" the output goes to standard output, so it must start with the document itself and
// carry no "Wrote" line.
TEST(CommandLine, DashWritesToStandardOutputAndOtherExtensionsAreRefused) {
    const test::TempFolder folder;
    const fs::path replay = folder.Write("m.rec", TwoPlayerReplay());
    const struct {
        std::vector<std::string> words;
        const char* begins;
    } toOut[] = {
        {{"graph", replay.string(), "-o", "-"}, "<?xml"},
        {{"map", replay.string(), "-o", "-", "--size", "450"}, "<?xml"},
        {{"html", replay.string(), "-o", "-"}, "<!DOCTYPE html>"},
        {{"export", replay.string(), "-o", "-"}, ""},
        {{"ids", "-"}, ""},
    };
    for (const auto& c : toOut) {
        const Outcome run = RunWords(c.words);
        EXPECT_EQ(run.code, kExitOk) << c.words[0] << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with(c.begins)) << c.words[0] << ": " << run.out.substr(0, 80);
        EXPECT_EQ(run.out.find("Wrote"), std::string::npos) << c.words[0];
    }
    // --size reaches the SVG's width and height even when it goes to standard output.
    EXPECT_NE(RunWords({"map", replay.string(), "-o", "-", "--size", "450"}).out.find("width=\"450\" height=\"450\""),
              std::string::npos);
    // An output name with the wrong extension is refused with the extension each command expects.
    const struct {
        std::vector<std::string> words;
        const char* line;
    } refused[] = {
        {{"graph", replay.string(), "-o", "x.png"},
         "tarnwick-cli: -o x.png: 'graph' writes .svg files; give a name ending in .svg, or - for standard output; "
         "see tarnwick-cli graph --help\n"},
        {{"html", replay.string(), "-o", "x.pdf"}, ".html"},
        {{"export", replay.string(), "-o", "x.csv"}, ".txt"},
    };
    for (const auto& c : refused) {
        const Outcome run = RunWords(c.words);
        EXPECT_EQ(run.code, kExitUsage) << c.words[0];
        EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    }
    // The extension is compared without case, and a name with no extension at all is accepted.
    for (const char* kept : {"x.SVG", "plain"}) {
        const Outcome run = RunWords({"graph", replay.string(), "-o", (folder.Path() / kept).string()});
        EXPECT_EQ(run.code, kExitOk) << kept << ": " << run.err;
    }
    // Export writes only to the path given: no file named "-" and no .txt beside the replay.
    const Outcome beside = RunWords({"export", replay.string(), "-o", (folder.Path() / "log.txt").string()});
    EXPECT_EQ(beside.code, kExitOk) << beside.err;
    EXPECT_TRUE(fs::exists(folder.Path() / "log.txt"));
    EXPECT_FALSE(fs::exists(folder.Path() / "-"));
    EXPECT_FALSE(fs::exists(folder.Path() / "x.png"));
    EXPECT_FALSE(fs::exists(replay.string() + ".txt"));
}

// Each reason the replay cannot be opened has its own wording. The 300 MB file is sparse, so it is
// over the 256 MB limit without using disk space.
TEST(CommandLine, FilesThatCannotBeOpenedSayWhy) {
    const test::TempFolder folder;
    const fs::path locked = folder.Write("locked.rec", TwoPlayerReplay());
    fs::permissions(locked, fs::perms::none);
    const fs::path huge = folder.Path() / "huge.rec";
    fs::resize_file(folder.Write("huge.rec", ""), 300u * 1024u * 1024u);  // sparse: no disk used
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {folder.Path() / "gone.rec", "(no such file)"},
        {folder.Path(), "(a folder, not a file)"},
        {locked, "(no permission to read it)"},
        {huge, "(too large: a replay has at most 256 MB)"},
    };
    // The superuser reads every file: the permission case says nothing there.
    const bool superuser = geteuid() == 0;
    for (const auto& c : cases) {
        if (superuser && c.file == locked) continue;
        const Outcome run = RunWords({"info", c.file.string()});
        EXPECT_EQ(run.code, kExitCouldNotOpen) << c.file;
        // The whole error line is fixed: the program name, the path, a sentence, then the reason.
        EXPECT_EQ(run.err, "tarnwick-cli: " + c.file.string() + ": Could not open file. " + c.reason + "\n");
    }
}

// A folder whose replays sit only in sub-folders is refused with a hint to add --recursive. An
// empty folder is refused without that hint.
TEST(CommandLine, SummaryPointsToSubFolders) {
    const test::TempFolder folder;
    fs::create_directories(folder.Path() / "week1");
    folder.Write("week1/a.rec", TwoPlayerReplay());
    fs::create_directories(folder.Path() / "empty");
    const Outcome flat = RunWords({"summary", folder.Path().string()});
    EXPECT_EQ(flat.code, kExitCouldNotOpen);
    EXPECT_EQ(flat.err, "tarnwick-cli: no replays found; add --recursive to look in sub-folders\n");
    EXPECT_EQ(RunWords({"summary", (folder.Path() / "empty").string()}).err, "tarnwick-cli: no replays found\n");
    EXPECT_EQ(RunWords({"summary", "--recursive", folder.Path().string()}).code, kExitOk);
}

// --stable leaves out the elapsedMs timing, so two runs match byte for byte; without it, the field
// is written.
TEST(CommandLine, StableJsonIsTheSameOnEveryRun) {
    const test::TempFolder folder;
    const std::string replay = folder.Write("m.rec", TwoPlayerReplay()).string();
    const Outcome first = RunWords({"json", replay, "--stable"});
    const Outcome second = RunWords({"json", replay, "--stable"});
    ASSERT_EQ(first.code, kExitOk) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.find("elapsedMs"), std::string::npos);
    EXPECT_NE(RunWords({"json", replay}).out.find("\"elapsedMs\": "), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::cli
