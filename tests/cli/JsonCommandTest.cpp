// tarnwick-cli json: the writer's escaping and layout, the document of a synthetic replay, and
// real replays checked by Python's standard JSON parser.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "cli/JsonCommand.h"
#include "cli/JsonWriter.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/PythonJson.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

TEST(JsonWriter, QuotesAndEscapes) {
    struct Case { const char* name; std::string text; std::string expected; } cases[] = {
        {"empty", "", R"("")"},
        {"plain", "Semois", R"("Semois")"},
        {"quote", "say \"gg\"", R"("say \"gg\"")"},
        {"backslash", "DATA:scenarios\\mp", R"("DATA:scenarios\\mp")"},
        {"line breaks", "a\r\nb", R"("a\u000d\u000ab")"},
        {"tab and nul", std::string("\t\0", 2), R"("\u0009\u0000")"},
        {"last control", "\x1f", R"("\u001f")"},
        {"space and slash pass", " /", R"(" /")"},
        {"delete passes", "\x7f", "\"\x7f\""},
        {"utf-8 passes", "\xc3\x9cnal \xe2\x82\xac \xf0\x9f\x98\x80", "\"\xc3\x9cnal \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"escapes on both sides of utf-8", "\"\xc3\x9c\"\n", "\"\\\"\xc3\x9c\\\"\\u000a\""},
        {"malformed after plain text", "ab\xff\"", "\"ab\xef\xbf\xbd\\\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonQuoted(c.text), c.expected) << c.name;
}

// The writer streams straight into out. Each call returns the writer, so keys and values chain.
TEST(JsonWriter, IndentedAndInlineContainers) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("n").Int(-3).Key("ok").Bool(true).Key("none").Null();
    // An inline array puts its items on one line separated by ", ". An object nested inside it is
    // inline too, even though BeginObject is called without a layout.
    json.Key("list").BeginArray(JsonLayout::Inline).Int(1).String("a").BeginObject().Key("k").Bool(false).EndObject();
    json.EndArray();
    // An empty container closes on the same line as "[" even in indented layout.
    json.Key("empty").BeginArray().EndArray();
    // Inside an indented array, an inline object sits on its own line at the array's depth plus
    // one (four spaces here) but keeps its members on that line.
    json.Key("rows").BeginArray().BeginObject(JsonLayout::Inline).Key("x").Int(0).Key("y").Int(1).EndObject();
    json.BeginObject().EndObject().EndArray();
    json.EndObject();
    // The closing brace of the top-level object has no newline after it.
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"n\": -3,\n"
              "  \"ok\": true,\n"
              "  \"none\": null,\n"
              "  \"list\": [1, \"a\", {\"k\": false}],\n"
              "  \"empty\": [],\n"
              "  \"rows\": [\n"
              "    {\"x\": 0, \"y\": 1},\n"
              "    {}\n"
              "  ]\n"
              "}");
}

// Two players, one of them with a name Windows-1252 cannot hold; the first produces unit 3
// (group D code 3) and retreats (code 63). Filler 0x11 keeps the commands apart.
std::string TwoCommandReplay() {
    // Both commands come from playerByte 232, the first player, so that player has two commands
    // and the second has none. The 16 filler bytes of 0x11 before each command keep the records
    // apart.
    return test::ReplayBuilder()
        .AddPlayer({u"\u00dcnal \"Q\"", 2, 6})
        .AddPlayer({u"\u0141ukasz", 1, 4})
        .Body(std::string(16, '\x11') +
              test::RawCommandBytes({.playerByte = 232, .length = 20, .type = 3, .identifier = 3}) +
              std::string(16, '\x11') +
              test::RawCommandBytes({.playerByte = 232, .length = 16, .type = 63, .sequence = 1}))
        .Build();
}

TEST(JsonCommand, SyntheticReplayDocument) {
    // The document is parsed by python3, so the test is skipped when the interpreter is missing.
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", TwoCommandReplay());
    std::ostringstream out, err;
    // OnReplay loads and analyses the replay, then calls RunJsonCommand with the analysis followed
    // by false and out.
    ASSERT_EQ(OnReplay(replay, {}, err, RunJsonCommand, false, out), kExitOk) << err.str();
    // ParseWithPython flattens the parsed document into paths such as players[0].name, each mapped
    // to the JSON text of its value. String values therefore keep their quotes and escapes, and an
    // empty array appears as "[]" under its own path.
    std::map<std::string, std::string> values;
    std::string error;
    ASSERT_TRUE(test::ParseWithPython(folder, out.str(), values, error)) << error << out.str();

    // lengthSeconds is 600 because the builder's default length is used. A cpm of 120.0 agrees
    // with two commands over a last command at one second (2 / (1 / 60)), and a player with no
    // commands shows a plain 0.
    struct Case { const char* path; const char* value; } cases[] = {
        {"schemaVersion", "2"},
        {"match.lengthSeconds", "600"},
        {"match.matchName", "\"automatch\""},
        {"match.map.internalName", "\"2p_semois\""},
        {"match.map.displayName", "\"Semois\""},
        {"match.map.known", "true"},
        {"match.map.width", "352"},
        {"match.map.height", "352"},
        {"match.operation.code", "0"},
        {"match.operation.name", "\"None\""},
        {"match.settings.winCondition", "\"Victory Point\""},
        {"match.settings.victoryPoints", "500"},
        {"match.settings.startingLocation", "\"Random\""},
        {"match.settings.startingResources", "\"Standard\""},
        {"players[0].number", "1"},
        {"players[0].playerByte", "232"},
        {"players[0].name", "\"\u00dcnal \\\"Q\\\"\""},
        {"players[0].displayName", "\"\u00dcnal \\\"Q\\\"\""},
        {"players[0].kind", "\"remote human\""},
        {"players[0].faction", "\"US\""},
        {"players[0].team", "\"allies\""},
        {"players[0].commandsFound", "2"},
        {"players[0].totalCommands", "2"},
        {"players[0].lastCommandSeconds", "1"},
        {"players[0].cpm", "120.0"},
        {"players[0].commandsPerMinute[0]", "2"},
        {"players[0].commandsPerMinute[9]", "0"},
        {"players[0].counters.production", "1"},
        {"players[0].counters.retreat", "1"},
        {"players[0].identifierCounts.unitsProduced[0].identifier", "3"},
        {"players[0].identifierCounts.unitsProduced[0].count", "1"},
        {"players[0].identifierCounts.unitCommands", "[]"},
        {"players[1].name", "\"\u0141ukasz\""},
        {"players[1].displayName", "\"\u0141ukasz\""},
        {"players[1].kind", "\"local AI\""},
        {"players[1].faction", "\"WM\""},
        {"players[1].team", "\"axis\""},
        {"players[1].commandsFound", "0"},
        {"players[1].cpm", "0"},
        {"chat", "[]"},
        {"lagMessages", "0"},
        {"commandLog[0].seconds", "1"},
        {"commandLog[0].playerNumber", "1"},
        {"commandLog[0].class", "1"},
        {"commandLog[0].identifier", "3"},
        {"commandLog[1].text", "\"retreats a squad\""},
        {"commandLog[1].class", "10"},
        {"scan.commands", "2"},
    };
    for (const auto& c : cases) {
        const auto found = values.find(c.path);
        ASSERT_NE(found, values.end()) << c.path;
        EXPECT_EQ(found->second, c.value) << c.path;
    }
    // 600 seconds give ten minute buckets, indices 0 to 9, so index 10 must not exist.
    EXPECT_EQ(values.count("players[0].commandsPerMinute[10]"), 0u);  // ten minutes of game
    EXPECT_EQ(values.count("commandLog[1].identifier"), 0u);         // a retreat names nothing
    // The command's log text must begin with the quoted phrase "starts producing ".
    EXPECT_EQ(values["commandLog[0].text"].rfind("\"starts producing ", 0), 0u);
    // The unit's name is the log text without that phrase. substr(0, 1) keeps the opening quote,
    // and substr(18) skips the quote plus the 17 characters of "starts producing ".
    EXPECT_EQ(values["players[0].identifierCounts.unitsProduced[0].name"],
              values["commandLog[0].text"].substr(0, 1) + values["commandLog[0].text"].substr(18));
}

TEST(JsonCommand, NotAReplay) {
    test::TempFolder folder;
    std::ostringstream out, err;
    // A file that is plain text fails in the load step, so nothing reaches out.
    EXPECT_EQ(OnReplay(folder.Write("x.rec", "plain text"), {}, err, RunJsonCommand, false, out), kExitNotAReplay);
    EXPECT_EQ(out.str(), "");
}

// Keys other tools rely on; arrays are checked at their first element when they have one.
constexpr const char* kRequiredPaths[] = {
    "match.lengthSeconds", "match.map.displayName", "match.map.width", "match.map.height", "players[0].name",
    "players[0].kind", "players[0].faction", "players[0].commandsFound", "players[0].totalCommands",
    "players[0].lastCommandSeconds", "players[0].cpm", "players[0].commandsPerMinute[0]", "commandLog[0].seconds",
    "commandLog[0].text", "scan.commands"};

TEST(JsonCommand, RealReplaysParseAndHoldTheRequiredKeys) {
    if (!test::HavePython()) GTEST_SKIP() << "python3 not available";
    int present = 0;
    // Real replays that are not present give an empty path and are passed over; present counts the
    // ones actually checked.
    for (const char* name : test::kRealReplayFiles) {
        const auto replay = test::RealReplayPath(name);
        if (replay.empty()) continue;
        ++present;
        std::ostringstream out, err;
        ASSERT_EQ(OnReplay(replay, {}, err, RunJsonCommand, false, out), kExitOk) << name << err.str();
        test::TempFolder folder;
        std::map<std::string, std::string> values;
        std::string error;
        ASSERT_TRUE(test::ParseWithPython(folder, out.str(), values, error, true)) << name << ": " << error;
        for (const char* path : kRequiredPaths) EXPECT_EQ(values.count(path), 1u) << name << ": " << path;
        // Flattening lists an empty array under its own path, so the absence of a plain "chat"
        // path means each of these replays has chat lines.
        EXPECT_EQ(values.count("chat"), 0u) << name << ": the replays hold chat";
        EXPECT_NE(values["match.lengthSeconds"], "0") << name;
        // match.cut must be false: each real replay file is whole.
        EXPECT_EQ(values["match.cut"], "false") << name << ": a whole file";
    }
    // The skip comes only after the loop, so any replays that are present are still checked; the
    // test is skipped only when none were found.
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick::cli
