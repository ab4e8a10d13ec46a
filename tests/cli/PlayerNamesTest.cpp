// Players named in many scripts: every command prints each name whole in UTF-8, and every chat and
// Command Log line belongs to its player; only the batch report holds the Windows-1252 form.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/BuildOrderCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/JsonCommand.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/NamedPlayersReplay.h"
#include "tests/support/PythonJson.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

using test::NamedMatch;

// Names are held as UTF-16, while every command prints UTF-8, so expected text is built through
// this conversion.
std::string U8(const std::u16string& text) { return Utf8FromUtf16(text); }

// Gives one decimal digit, which holds only for i from 0 to 9; the tests use it with values up to
// 4.
std::string Digit(std::size_t i) { return std::string(1, static_cast<char>('0' + i)); }

// Parameterised over NamedMatch values. Before each test, SetUp writes a replay with that match's
// names, and the tests read names 0 to 3.
class PlayerNamesTest : public testing::TestWithParam<NamedMatch> {
protected:
    void SetUp() override { replay = folder.Write("named.rec", test::NamedPlayersReplay(GetParam().names)); }

    template <class Command, class... Args>
    std::string Output(Command command, Args&&... args) {
        std::ostringstream out, err;
        EXPECT_EQ(OnReplay(replay, {}, err, command, std::forward<Args>(args)..., out), kExitOk) << err.str();
        return out.str();
    }

    std::string Name(std::size_t i) const { return U8(GetParam().names[i]); }

    test::TempFolder folder;
    std::filesystem::path replay;
};

TEST_P(PlayerNamesTest, LogAndChatGiveEachLineToItsPlayer) {
    std::string log;
    // The expected log holds one Engineers order per player, at seconds 1 to 4 in player order.
    for (std::size_t i = 0; i < 4; ++i) log += "00:00:0" + Digit(i + 1) + " " + Name(i) + " starts producing Engineers\n";
    EXPECT_EQ(Output(RunLogCommand, LogFilter{}), log);

    std::string chat;
    for (std::size_t i = 0; i < 4; ++i)
        chat += "00:00:1" + Digit(i) + (i < 2 ? " [All] " : " [Team] ") + Name(i) + ": line " + Digit(i) + "\n";
    // After the numbered lines come a whisper to player 1, a whisper from a sender outside the
    // match, and a system line naming the fourth player, all at second 20.
    chat += "00:00:20 [Whisper to] " + Name(0) + ": psst\n";
    chat += "00:00:20 [Whisper] " + U8(test::kOutsiderName) + ": hello\n";
    chat += "00:00:20 [SYSTEM] : Waiting for player " + Name(3) + " to catch up ( lag grace left : 9s ).\n";
    // With true as the argument, the whisper and system lines are part of the expected output.
    EXPECT_EQ(Output(RunChatCommand, true), chat);
}

TEST_P(PlayerNamesTest, StatsAndBuildOrderNameEachPlayerWhole) {
    const std::string stats = Output(RunStatsCommand);
    const std::string order = Output(RunBuildOrderCommand, BuildOrderFilter{});
    const char* const factions[] = {"US", "GB", "WM", "PE"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Only the first player is the local human.
        const char* kind = i == 0 ? "local human" : "remote human";
        EXPECT_NE(stats.find("\n  " + Name(i) + " [" + kind + "] - "), std::string::npos) << Name(i) << "\n" << stats;
        // Build-order headings number players from 1 and give the faction and "None" in brackets,
        // then the player's first order; player i's Engineers come at second i + 1.
        EXPECT_NE(order.find(Digit(i + 1) + " " + Name(i) + " (" + factions[i] + ", None)\n  00:00:0" + Digit(i + 1) +
                             " produces Engineers"),
                  std::string::npos)
            << Name(i) << "\n" << order;
    }
}

TEST_P(PlayerNamesTest, JsonHoldsTheWholeNames) {
    if (!test::HavePython()) GTEST_SKIP() << "python3 not present";
    std::map<std::string, std::string> values;
    std::string error;
    ASSERT_TRUE(test::ParseWithPython(folder, Output(RunJsonCommand, false), values, error)) << error;
    // values maps dotted paths to the raw JSON text, so strings come back with their quotes;
    // quoted builds that form for comparison.
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    EXPECT_EQ(values["match.recordedBy"], quoted(Name(0)));
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = Digit(i);
        EXPECT_EQ(values["players[" + n + "].name"], quoted(Name(i)));
        EXPECT_EQ(values["players[" + n + "].displayName"], quoted(Name(i)));
        EXPECT_EQ(values["commandLog[" + n + "].player"], quoted(Name(i)));
        // Numbers come back unquoted, and playerNumber counts from 1 while the array index counts
        // from 0.
        EXPECT_EQ(values["commandLog[" + n + "].playerNumber"], Digit(i + 1));
        EXPECT_EQ(values["chat[" + n + "].sender"], quoted(Name(i)));
        EXPECT_EQ(values["chat[" + n + "].message"], quoted("line " + n));
        EXPECT_EQ(values["buildOrders[" + n + "].player"], quoted(Name(i)));
    }
    // Chat entries 4 to 6 are the two whispers and the system line, whose sender is empty; no
    // eighth entry may exist.
    EXPECT_EQ(values["chat[4].sender"], quoted(Name(0)));
    EXPECT_EQ(values["chat[5].sender"], quoted(U8(test::kOutsiderName)));
    EXPECT_EQ(values["chat[6].sender"], quoted(""));
    EXPECT_EQ(values.count("chat[7].sender"), 0u);
}

TEST_P(PlayerNamesTest, HtmlPageShowsTheWholeNames) {
    const auto page = folder.Path() / "named.html";
    std::ostringstream out, err;
    // The HTML command writes the page to the given file, so the page is read back from disk
    // instead of from out.
    ASSERT_EQ(OnReplay(replay, {}, err, RunHtmlCommand, page, out, err), kExitOk) << err.str();
    const std::string html = test::ReadFileBytes(page);
    EXPECT_NE(html.find("<th>Recorded by</th><td>" + Name(0) + "</td>"), std::string::npos);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(html.find("<td>" + Name(i) + "</td><td>line " + Digit(i) + "</td>"), std::string::npos) << Name(i);
        // Each command-log row carries the player number in data-p, followed by the time cell and
        // the name cell.
        EXPECT_NE(html.find("data-p=\"" + Digit(i + 1) + "\" data-c=\"1\"><td class=\"time\">00:00:0" + Digit(i + 1) +
                            "</td><td>" + Name(i) + "</td>"),
                  std::string::npos)
            << Name(i);
    }
}

// What reads the batch report expects Windows-1252: characters it lacks are '?' there, and only there.
TEST_P(PlayerNamesTest, BatchReportKeepsWindows1252) {
    std::ostringstream out, err;
    // With std::nullopt as the output, the report is written next to the replay as named.rec.txt.
    ASSERT_EQ(OnReplay(replay, {}, err, RunExportCommand, std::nullopt, out, err), kExitOk) << err.str();
    std::string report;
    // The report ends each line with "\r\n" and holds every name converted by ToWindows1252, so
    // characters outside that code page come out as '?'.
    for (std::size_t i = 0; i < 4; ++i)
        report += "00:00:0" + Digit(i + 1) + " " + std::string(BytesOf(ToWindows1252(GetParam().names[i]))) +
                  " starts producing Engineers\r\n";
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "named.rec.txt"), report);
}

// A control or bidi character in a name shows as its stand-in wherever the name is shown; the JSON's
// "name" alone keeps the name as the replay holds it.
TEST(PlayerNames, ControlAndBidiCharactersShowAsStandIns) {
    test::TempFolder folder;
    // The names carry a right-to-left override, an embedded NUL, a trailing CR LF and a bidi
    // isolate. The explicit length 8 keeps the NUL and "Baker", which would otherwise be cut off
    // at the NUL.
    const auto replay = folder.Write("hostile.rec", test::NamedPlayersReplay({u"\u202Eevil", std::u16string(u"II\0Baker", 8),
                                                                             u"Otto\r\n", u"\u2067Dora"}));
    std::ostringstream out, err;
    ASSERT_EQ(OnReplay(replay, {}, err, RunHtmlCommand, folder.Path() / "hostile.html", out, err), kExitOk) << err.str();
    const std::string html = test::ReadFileBytes(folder.Path() / "hostile.html");
    // Both bidi characters become U+FFFD, while NUL, CR and LF become their control pictures
    // U+2400, U+240D and U+240A.
    for (const char* shown : {"\uFFFDevil", "II\u2400Baker", "Otto\u240D\u240A", "\uFFFDDora"})
        EXPECT_NE(html.find(std::string("<td>") + shown + "</td>"), std::string::npos) << shown;
    // No raw bidi character may remain, and the CR LF must not split a table cell.
    for (const char* raw : {"\u202E", "\u2067", "\r\n</td>"}) EXPECT_EQ(html.find(raw), std::string::npos);

    std::ostringstream log, chat;
    ASSERT_EQ(OnReplay(replay, {}, err, RunLogCommand, LogFilter{}, log), kExitOk);
    ASSERT_EQ(OnReplay(replay, {}, err, RunChatCommand, false, chat), kExitOk);
    // rfind with position 0 only matches at the start, so the log must begin with these two lines.
    EXPECT_EQ(log.str().rfind("00:00:01 \uFFFDevil starts producing Engineers\n00:00:02 II\u2400Baker starts", 0), 0u) << log.str();
    EXPECT_NE(chat.str().find("00:00:13 [Team] \uFFFDDora: line 3\n"), std::string::npos) << chat.str();
}

// Each instance is named matchN after its index in NamedMatches().
INSTANTIATE_TEST_SUITE_P(Scripts, PlayerNamesTest, testing::ValuesIn(test::NamedMatches()),
                         [](const testing::TestParamInfo<NamedMatch>& info) { return "match" + std::to_string(info.index); });

}  // namespace
}  // namespace tarnwick::cli
