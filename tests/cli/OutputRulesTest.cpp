// The command line against what is already there and against hostile names: outputs on devices and
// read-only files, "--" before words that begin with '-', players the match does not have, renames
// of special files, and terminal controls or broken UTF-8 in names, in every text it prints.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "cli/CliArguments.h"
#include "cli/CommandLine.h"
#include "cli/ExitCodes.h"
#include "replay/MatchHeader.h"
#include "tests/support/PythonJson.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "version/TarnwickVersion.h"
#include "tests/cli/RunWords.h"

namespace tarnwick::cli {
namespace {

namespace fs = std::filesystem;

std::string HostileReplay() {
    return test::ReplayBuilder()
        .InternalName(u"old")
        .AddPlayer({.name = u"Able\n\x1b[2Jforged", .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Build();
}

bool HasRawControl(const std::string& text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) return true;
    return false;
}

// The read-only file must still read "keep" after the loop, which proves the refused write left it
// as it was.
TEST(OutputRules, OutputsOnDevicesAndReadOnlyFiles) {
    const test::TempFolder folder;
    const fs::path replay = folder.Write("m.rec", HostileReplay());
    const fs::path readOnly = folder.Write("old.svg", "keep");
    // Only owner-read is left, so the graph command has to refuse to write here.
    fs::permissions(readOnly, fs::perms::owner_read);
    struct Case {
        const char* name;
        fs::path output;
        int code;
        const char* message;  // part of the error
    } cases[] = {
        {"read-only file", readOnly, kExitCannotWrite, "the file is read-only"},
        {"full device", "/dev/full", kExitCannotWrite, "No space left on device"},
        {"null device", "/dev/null", kExitOk, ""},
    };
    for (const Case& c : cases) {
        // Device cases are skipped on systems that lack the device; paths inside the temporary
        // folder always run. For "/dev/null" the empty message always matches, because find("")
        // returns 0.
        if (!c.output.string().starts_with(folder.Path().string()) && !fs::exists(c.output)) continue;
        const Outcome run = RunWords({"graph", replay.string(), "-o", c.output.string()});
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    }
    EXPECT_EQ(test::ReadFileBytes(readOnly), "keep");
    // Writing to /dev/null must leave it a character device rather than replace it with a regular
    // file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(OutputRules, DoubleDashEndsTheOptions) {
    // After "--", words that look like options ("-GG-", "--backup") are kept as positional words,
    // and no option is parsed even though "-o" is a known option.
    const CliArguments args = ParseCliArguments({"rename", "r.rec", "--", "-GG-", "--backup"}, {"-o"});
    EXPECT_EQ(args.positional, (std::vector<std::string>{"r.rec", "-GG-", "--backup"}));
    EXPECT_TRUE(args.options.empty());

    const test::TempFolder folder;
    const fs::path replay = folder.Write("m.rec", HostileReplay());
    const Outcome run = RunWords({"rename", replay.string(), "--", "-GG-"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // The name is read from offset 0 of the rewritten file, which shows that the dashed word
    // reached the replay as the new name.
    Pos cursor = 0;
    EXPECT_EQ(ReadInternalName(Replay{test::ReadFileBytes(replay)}, cursor).name, u"-GG-");
    EXPECT_NE(UsageText().find("--"), std::string::npos);
}

TEST(OutputRules, VersionOptionPrintsTheProjectVersion) {
    for (const char* option : {"--version", "-V"}) {
        const Outcome run = RunWords({option});
        EXPECT_EQ(run.code, kExitOk) << option;
        // TARNWICK_VERSION is a string literal joined to the text at compile time, so stdout must
        // be exactly the program name, the version and one newline, with nothing on stderr.
        EXPECT_EQ(run.out, "tarnwick-cli " TARNWICK_VERSION "\n") << option;
        EXPECT_EQ(run.err, "") << option;
    }
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
}

TEST(OutputRules, MapRefusesAPlayerTheMatchDoesNotHave) {
    const test::TempFolder folder;
    const fs::path replay = folder.Write("m.rec", HostileReplay());
    // The hostile replay has two players, so player 9 is out of range. That is a usage error, and
    // it must come before the SVG is created; player 2 succeeds.
    const Outcome missing = RunWords({"map", replay.string(), "-o", (folder.Path() / "m.svg").string(), "--player", "9"});
    EXPECT_EQ(missing.code, kExitUsage);
    EXPECT_NE(missing.err.find("no player 9"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "m.svg"));
    EXPECT_EQ(RunWords({"map", replay.string(), "-o", (folder.Path() / "m.svg").string(), "--player", "2"}).code,
              kExitOk);
}

TEST(OutputRules, RenameRefusesSpecialFilesLikeEveryCommand) {
    const test::TempFolder folder;
    const fs::path fifo = folder.Path() / "fifo.rec";
    // A named pipe is not a regular file. Rename must fail with exactly the code and the message
    // that info gives for the same path.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Outcome rename = RunWords({"rename", fifo.string(), "new"});
    const Outcome info = RunWords({"info", fifo.string()});
    EXPECT_EQ(rename.code, kExitCouldNotOpen);
    EXPECT_EQ(rename.code, info.code);
    EXPECT_EQ(rename.err, info.err);
    EXPECT_NE(rename.err.find("(not a regular file)"), std::string::npos) << rename.err;
}

TEST(OutputRules, NamesReachTheTerminalOnlyAsStandIns) {
    const test::TempFolder folder;
    // The file name itself carries an escape sequence and a line break, so the path is hostile
    // text as well as the player name inside the replay.
    const fs::path replay = folder.Write("m\x1b[31m\nx.rec", HostileReplay());
    // Each command prints hostile text from a different source: replay contents, a folder listing,
    // output paths with an escape byte, a new name, and the path of a missing file in an error.
    const std::vector<std::vector<std::string>> commands = {
        {"build-order", replay.string()},
        {"summary", folder.Path().string()},
        {"map", replay.string(), "-o", (folder.Path() / "out\x1b.svg").string()},
        {"html", replay.string(), "-o", (folder.Path() / "out\x1b.html").string()},
        {"rename", replay.string(), "new\x1b[0m"},
        {"info", (folder.Path() / "missing\x1b.rec").string()},
    };
    for (const auto& words : commands) {
        const Outcome run = RunWords(words);
        // Only raw control bytes are checked, so a name shown in its visible form passes. Exit
        // codes are not checked here.
        EXPECT_FALSE(HasRawControl(run.out)) << words[0] << ": " << run.out;
        EXPECT_FALSE(HasRawControl(run.err)) << words[0] << ": " << run.err;
    }
    // A line break in a file name does not split the summary's row.
    const Outcome summary = RunWords({"summary", folder.Path().string()});
    // The expected row holds the control pictures ␛ and ␊ in place of the escape byte and the line
    // break, so the name stays on one line.
    EXPECT_NE(summary.out.find("m␛[31m␊x.rec"), std::string::npos) << summary.out;
}

TEST(OutputRules, DocumentsStayValidUtf8WhatEverTheFileNames) {
    // Validity is judged by python3's JSON parser, so without python3 the test is skipped rather
    // than failed.
    if (!test::HavePython()) GTEST_SKIP() << "python3 is not here";
    const test::TempFolder folder;
    // The file name holds bytes that are not valid UTF-8.
    folder.Write("latin1-\xe9t\xe9.rec", HostileReplay());
    const Outcome json = RunWords({"summary", "--json", folder.Path().string()});
    ASSERT_EQ(json.code, kExitOk) << json.err;
    std::map<std::string, std::string> values;
    std::string error;
    EXPECT_TRUE(test::ParseWithPython(folder, json.out, values, error)) << error;
    // Each invalid byte must come out as U+FFFD, encoded in UTF-8 as EF BF BD, in both the JSON
    // and the CSV output.
    EXPECT_NE(json.out.find("latin1-\xef\xbf\xbdt\xef\xbf\xbd.rec"), std::string::npos) << json.out;
    const Outcome csv = RunWords({"summary", "--csv", folder.Path().string()});
    EXPECT_NE(csv.out.find("latin1-\xef\xbf\xbdt\xef\xbf\xbd.rec"), std::string::npos) << csv.out;
}

}  // namespace
}  // namespace tarnwick::cli
