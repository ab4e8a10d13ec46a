// Every CLI entry point against hostile or unlucky input: special files and oversized replays,
// --data files that cannot be read, output files behind links or on a full disk, unknown options,
// a failing standard output and names that hold terminal controls. Each case checks the exit code,
// the message and that no earlier output was damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "cli/CliArguments.h"
#include "cli/CommandTable.h"
#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/OutputCheck.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "replay/ReplayFile.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TinyFileSystem.h"

namespace tarnwick::cli {
namespace {

namespace fs = std::filesystem;

using Command = int (*)(const fs::path&, const CommonOptions&, std::ostream&, std::ostream&);

// Captureless lambdas turn into plain function pointers, so every replay command gets one
// signature here. Each one passes the extra arguments its Run function needs through OnReplay, and
// the tests can then loop over all seven alike.
const std::pair<const char*, Command> kReplayCommands[] = {
    {"info", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunInfoCommand, out);
     }},
    {"export", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunExportCommand, std::nullopt, out, err);
     }},
    {"json", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunJsonCommand, false, out);
     }},
    {"stats", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunStatsCommand, out);
     }},
    {"log", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunLogCommand, LogFilter{}, out);
     }},
    {"chat", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunChatCommand, true, out);
     }},
    {"graph", [](const fs::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         // Graph writes graph.svg beside the replay, inside the test's folder, so a file it leaves
         // behind shows up in the folder's name set.
         return OnReplay(p, o, err, RunGraphCommand, p.parent_path() / "graph.svg", 80, 40, out, err);
     }},
};

// Lists only the direct entries of the folder, not subfolders. Comparing the sets taken before and
// after a command catches any file the command created, in any order.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The pipe is readable and writable by the owner only. EXPECT rather than ASSERT lets the loop go
// on and return the path even if mkfifo failed.
fs::path MakeFifo(const test::TempFolder& folder, const char* name) {
    const fs::path path = folder.Path() / name;
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

// A refused replay or data file: exit 2, one line naming the file and the reason, no output file.
TEST(HostileInput, SpecialAndOversizedFilesAreRefusedAtOnce) {
    // Each case builds its input inside the fresh folder it is given. The device case ignores the
    // folder and returns a fixed path.
    struct Case { const char* name; fs::path (*replay)(const test::TempFolder&); const char* message; } cases[] = {
        {"FIFO without a writer", [](const test::TempFolder& f) { return MakeFifo(f, "fifo.rec"); },
         "Could not open file. (not a regular file)"},
        {"endless device", [](const test::TempFolder&) { return fs::path("/dev/zero"); },
         "Could not open file. (not a regular file)"},
        {"sparse file past the limit",
         [](const test::TempFolder& f) {
             // resize_file extends the file without writing data, so it can be one byte over
             // kMaxReplayBytes while using little disk. The size limit must therefore be checked
             // before the command reads the file.
             const fs::path path = f.Write("sparse.rec", test::OneRetreatReplay());
             fs::resize_file(path, kMaxReplayBytes + 1);
             return path;
         },
         "Could not open file. (too large: a replay has at most 256 MB)"},
    };
    for (const auto& [commandName, command] : kReplayCommands) {
        for (const auto& c : cases) {
            // A new folder for every command and case gives each run its own FIFO and sparse file.
            // No run sees another run's leftovers.
            const test::TempFolder folder;
            const fs::path replay = c.replay(folder);
            const std::set<std::string> before = Names(folder.Path());
            std::ostringstream out, err;
            // Opening a FIFO for reading blocks until a writer appears. If a command opened this
            // one instead of refusing it, the test would hang rather than fail.
            EXPECT_EQ(command(replay, {}, out, err), kExitCouldNotOpen) << commandName << ": " << c.name;
            // The message holds the program prefix, the path exactly as given, the reason and a
            // single newline. Nothing at all goes to standard output.
            EXPECT_EQ(err.str(), "tarnwick-cli: " + replay.string() + ": " + c.message + "\n") << commandName;
            EXPECT_EQ(out.str(), "") << commandName;
            EXPECT_EQ(Names(folder.Path()), before) << commandName << ": " << c.name << " wrote a file";
        }
    }
}

// The --data file is checked by every replay command and by ids. The message names the data file,
// not the replay, even though the replay itself is good.
TEST(HostileInput, NamedDataFileMustBeReadable) {
    struct Case { const char* name; fs::path (*data)(const test::TempFolder&); const char* message; } cases[] = {
        {"missing", [](const test::TempFolder& f) { return f.Path() / "absent.dat"; }, "Could not open file. (no such file)"},
        {"folder", [](const test::TempFolder& f) { return f.Path(); }, "Could not open file. (not a regular file)"},
        {"FIFO", [](const test::TempFolder& f) { return MakeFifo(f, "fifo.dat"); },
         "Could not open file. (not a regular file)"},
    };
    for (const auto& c : cases) {
        const test::TempFolder folder;
        const fs::path replay = folder.Write("m.rec", test::OneRetreatReplay());
        const CommonOptions options{.dataFile = c.data(folder)};
        // dataFile is optional, hence the arrow. Every case sets it, so the dereference always has
        // a value.
        const std::string expected = "tarnwick-cli: " + options.dataFile->string() + ": " + c.message + "\n";
        // Taken once, before all eight runs. The check after ids therefore covers the output of
        // every command in this case.
        const std::set<std::string> before = Names(folder.Path());
        for (const auto& [commandName, command] : kReplayCommands) {
            std::ostringstream out, err;
            EXPECT_EQ(command(replay, options, out, err), kExitCouldNotOpen) << commandName << ": " << c.name;
            EXPECT_EQ(err.str(), expected) << commandName;
        }
        std::ostringstream out, err;
        // ids takes its output path first, then the optional data file, then the folder it works
        // on.
        EXPECT_EQ(RunIdsCommand(folder.Path() / "ids.txt", options.dataFile, folder.Path(), out, err), kExitCouldNotOpen)
            << c.name;
        EXPECT_EQ(err.str(), expected);
        EXPECT_EQ(Names(folder.Path()), before) << c.name << ": an output file was written";
    }
}

// The three writers of output files, each given the file to write.
using Writer = int (*)(const fs::path& replay, const fs::path& outFile, std::ostream& out, std::ostream& err);

struct WriterCase {
    const char* name;
    const char* outName;  // the file the writer writes, beside the replay
    Writer write;
};

// Export ignores outFile and writes the replay's name plus .txt beside it, which is why its
// outName is m.rec.txt. Graph is handed its output path, and ids gets the replay's folder.
const WriterCase kWriters[] = {
    {"export", "m.rec.txt",
     [](const fs::path& replay, const fs::path&, std::ostream& out, std::ostream& err) {
         return OnReplay(replay, {}, err, RunExportCommand, std::nullopt, out, err);
     }},
    {"graph", "cpm.svg",
     [](const fs::path& replay, const fs::path& outFile, std::ostream& out, std::ostream& err) {
         return OnReplay(replay, {}, err, RunGraphCommand, outFile, 800, 400, out, err);
     }},
    {"ids", "ids.txt",
     [](const fs::path& replay, const fs::path& outFile, std::ostream& out, std::ostream& err) {
         return RunIdsCommand(outFile, std::nullopt, replay.parent_path(), out, err);
     }},
};

TEST(HostileInput, OutputBehindALinkReplacesTheLinkNotItsTarget) {
    for (const WriterCase& w : kWriters) {
        // Two cases: the link points at an existing file that must keep its bytes, or at a missing
        // file that must not come into being.
        for (const bool dangling : {false, true}) {
            const test::TempFolder folder;
            const fs::path replay = folder.Write("m.rec", test::OneRetreatReplay());
            const fs::path outFile = folder.Path() / w.outName;
            const fs::path victim = folder.Path() / "victim.txt";
            if (!dangling) folder.Write("victim.txt", "victim");
            fs::create_symlink(victim, outFile);
            std::ostringstream out, err;
            EXPECT_EQ(w.write(replay, outFile, out, err), kExitOk) << w.name << ": " << err.str();
            // symlink_status does not follow links. A regular file here means the link itself was
            // replaced, not written through.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(outFile))) << w.name;
            EXPECT_FALSE(test::ReadFileBytes(outFile).empty()) << w.name;
            if (dangling) {
                EXPECT_FALSE(fs::exists(victim)) << w.name << ": the link's target was created";
            } else {
                EXPECT_EQ(test::ReadFileBytes(victim), "victim") << w.name;
            }
        }
    }
}

TEST(HostileInput, FullDiskKeepsTheEarlierOutputAndSaysWhy) {
    for (const WriterCase& w : kWriters) {
        const auto disk = test::TinyFileSystem::Mount();
        // GTEST_SKIP returns from the whole test, so a failed mount skips all three writers, not
        // just this one.
        if (!disk) GTEST_SKIP() << "a tiny file system needs root on Linux";
        // The replay lies on the full disk too, as a link: export writes beside it.
        const test::TempFolder source;
        const fs::path replay = disk->Path() / "m.rec";
        // The replay's bytes stay on an ordinary disk; only the link sits on the tiny one. Export
        // writes beside the link, so its output lands on the full disk.
        fs::create_symlink(source.Write("m.rec", test::OneRetreatReplay()), replay);
        const fs::path outFile = disk->Path() / w.outName;
        {
            // The earlier output is written before Fill takes the remaining space. The writer then
            // has to fail while replacing an existing file.
            std::ofstream good(outFile, std::ios::binary);
            good << "an earlier good output";
        }
        disk->Fill();
        std::ostringstream out, err;
        EXPECT_EQ(w.write(replay, outFile, out, err), kExitCannotWrite) << w.name;
        EXPECT_EQ(err.str(), "tarnwick-cli: cannot write " + outFile.string() + ": No space left on device\n") << w.name;
        // The old bytes must survive, so the writer may not truncate the existing file before its
        // new content is safely written.
        EXPECT_EQ(test::ReadFileBytes(outFile), "an earlier good output") << w.name;
        // Only Fill's filler, the replay link and the old output may remain. A partial temporary
        // file left behind by the failed write would show up here.
        EXPECT_EQ(Names(disk->Path()), (std::set<std::string>{"filler", "m.rec", w.outName})) << w.name;
    }
}

TEST(HostileInput, UnknownOptionsAreNamed) {
    // An empty expectation means no unknown option. "--lags" and "--lag" show that a prefix or a
    // near miss is not accepted, and "-o" is unknown to info although graph accepts it. Help and
    // version words report nothing.
    struct Case { std::vector<std::string> words; const char* unknown; } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"chat", "r.rec", "--lags"}, "--lags"},
        {{"info", "r.rec", "--lag"}, "--lag"},
        {{"info", "r.rec", "-o", "x.svg"}, "-o"},
        {{"log", "r.rec", "--player", "1", "--class", "1", "--band", "9", "--data", "d"}, ""},
        {{"chat", "r.rec", "--lag"}, ""},
        {{"graph", "r.rec", "-o", "g.svg", "--size", "8x4"}, ""},
        {{"ids", "out.txt", "--data", "d"}, ""},
        {{"nosuchcommand", "--bogus"}, ""},  // reported as an unknown command
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"-V"}, ""},
    };
    for (const auto& c : cases) {
        // The parser is given the options that take a value, so words after them such as "1" or
        // "d" are read as values rather than options.
        const CliArguments args = ParseCliArguments(c.words, ValuedOptions());
        EXPECT_EQ(UnknownOption(args), c.unknown) << c.words[0];
    }
}

// A stream whose every write fails, like standard output on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // Returning eof makes the stream set badbit. errno is set to ENOSPC so the error text reads as
    // on a full disk.
    int overflow(int) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Reporting zero characters written for any block is a short write, which also sets badbit.
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

TEST(HostileInput, FailedStandardOutputEndsWithExitFour) {
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    const test::TempFolder folder;
    // The command itself still returns kExitOk even though every write failed. Only FlushOutput
    // notices the stream's error.
    EXPECT_EQ(OnReplay(folder.Write("m.rec", test::OneRetreatReplay()), {}, err, RunJsonCommand, false, out), kExitOk);
    // A failed stream turns the exit code into kExitCannotWrite and prints one line with the
    // system's reason.
    EXPECT_EQ(FlushOutput(out, err, kExitOk), kExitCannotWrite);
    EXPECT_EQ(err.str(), "tarnwick-cli: cannot write the output: No space left on device\n");

    std::ostringstream good, goodErr;
    good << "{}\n";
    EXPECT_EQ(FlushOutput(good, goodErr, kExitOk), kExitOk);
    // A healthy stream passes any given code through unchanged, a failure code included, and
    // writes nothing to err.
    EXPECT_EQ(FlushOutput(good, goodErr, kExitNotAReplay), kExitNotAReplay);
    EXPECT_EQ(goodErr.str(), "");
}

// A player name that would forge log lines and clear the screen, and a match name that would set
// the terminal's title: each prints as one line with stand-ins, in the terminal and the report.
TEST(HostileInput, NamesWithControlsCannotForgeLinesOrReachTheTerminal) {
    const test::TempFolder folder;
    // The match name carries a title-setting escape ended by BEL. The first player's name carries
    // CR LF, a fake timestamped line and a clear-screen escape.
    const fs::path replay = folder.Write(
        "m.rec", test::ReplayBuilder()
                     .MatchName("gg\x1b]0;owned\x07")
                     .AddPlayer({.name = u"Able\r\n00:00:09 Otto forged\x1b[2J", .kind = 2, .faction = 6})
                     .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
                     .Body(std::string(16, '\x11') + test::RawCommandBytes({.playerByte = 232, .length = 16, .type = 63}))
                     .Build());
    std::ostringstream log, err;
    ASSERT_EQ(OnReplay(replay, {}, err, RunLogCommand, LogFilter{}, log), kExitOk) << err.str();
    // In terminal output CR, LF and ESC become the Unicode control pictures U+240D, U+240A and
    // U+241B. The forged text therefore stays inside one log line.
    EXPECT_EQ(log.str(), "00:00:01 Able\u240D\u240A00:00:09 Otto forged\u241B[2J retreats a squad\n");

    std::ostringstream exportOut;
    ASSERT_EQ(OnReplay(replay, {}, err, RunExportCommand, std::nullopt, exportOut, err), kExitOk) << err.str();
    // The export file shows each control character as "?" instead and ends its lines with CR LF.
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "m.rec.txt"), "00:00:01 Able??00:00:09 Otto forged?[2J retreats a squad\r\n");

    std::ostringstream info;
    ASSERT_EQ(OnReplay(replay, {}, err, RunInfoCommand, info), kExitOk) << err.str();
    // BEL in the match name becomes U+2407.
    EXPECT_NE(info.str().find("Match: gg\u241B]0;owned\u2407\n"), std::string::npos) << info.str();
    EXPECT_NE(info.str().find("1. Able\u240D\u240A00:00:09 Otto forged\u241B[2J (remote human"), std::string::npos);
    // No raw ESC or CR may appear anywhere in the info output, not only in the two lines checked
    // above.
    EXPECT_EQ(info.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(info.str().find('\r'), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::cli
