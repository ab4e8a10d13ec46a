// Every CLI entry point on bad input: a one-line message naming the file and the reason, the
// documented exit code, and no crash or hang on cut or overwritten replays and odd data files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/IdsCommand.h"
#include "cli/InfoCommand.h"
#include "cli/JsonCommand.h"
#include "cli/ReportCommands.h"
#include "cli/StatisticsCommands.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

using Command = int (*)(const std::filesystem::path&, const CommonOptions&, std::ostream&, std::ostream&);

// Brings every replay command to one signature. Each lambda supplies that command's own extra
// arguments (std::nullopt, false, LogFilter{}, true) to OnReplay, so every case below runs against
// all six commands.
const std::pair<const char*, Command> kReplayCommands[] = {
    {"info", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunInfoCommand, out);
     }},
    {"export", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunExportCommand, std::nullopt, out, err);
     }},
    {"json", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunJsonCommand, false, out);
     }},
    {"stats", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunStatsCommand, out);
     }},
    {"log", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunLogCommand, LogFilter{}, out);
     }},
    {"chat", [](const std::filesystem::path& p, const CommonOptions& o, std::ostream& out, std::ostream& err) {
         return OnReplay(p, o, err, RunChatCommand, true, out);
     }},
};

TEST(BadInput, EachCommandNamesTheFileAndTheReason) {
    test::TempFolder folder;
    // A missing path and a folder both fail to open. An empty file, "COH__RE" (one byte short of
    // "COH__REC"), and the signature placed after 33 zero bytes are all refused as not being
    // replays.
    struct Case { const char* name; std::filesystem::path path; int code; const char* message; } cases[] = {
        {"missing file", folder.Path() / "missing.rec", kExitCouldNotOpen, "Could not open file."},
        {"folder", folder.Path(), kExitCouldNotOpen, "Could not open file."},
        {"empty file", folder.Write("empty.rec", ""), kExitNotAReplay, "not a Company of Heroes replay"},
        {"shorter than the signature", folder.Write("short.rec", "COH__RE"), kExitNotAReplay,
         "not a Company of Heroes replay"},
        {"signature at 33", folder.Write("late.rec", std::string(33, '\0') + "COH__REC"), kExitNotAReplay,
         "not a Company of Heroes replay"},
    };
    for (const auto& [commandName, command] : kReplayCommands) {
        for (const Case& c : cases) {
            std::ostringstream out, err;
            // Default options are passed, so only the path decides the outcome.
            EXPECT_EQ(command(c.path, {}, out, err), c.code) << commandName << ": " << c.name;
            const std::string message = err.str();
            EXPECT_NE(message.find(c.message), std::string::npos) << commandName << ": " << message;
            EXPECT_NE(message.find(c.path.string()), std::string::npos) << commandName << ": " << message;
            // The first newline must be the last character, which means exactly one line. An empty
            // message would make both sides npos, but then the two checks above already fail.
            EXPECT_EQ(message.find('\n'), message.size() - 1) << commandName << ": one line";
        }
    }
}

// Cut real replays and ones whose player entries are overwritten still give an answer.
TEST(BadInput, DamagedReplaysAreAnalysedWithoutFailing) {
    // The inputs to damage are a synthetic two-player replay and, only when RealReplayPath finds
    // it (a non-empty path), one real replay.
    std::vector<std::string> damaged;
    const std::string synthetic = test::ReplayBuilder().AddPlayer({.name = u"Able"}).AddPlayer({.name = u"Otto", .faction = 4}).Build();
    damaged.push_back(synthetic);
    if (const auto path = test::RealReplayPath("nsv-2v2-duclair.rec"); !path.empty()) {
        std::ifstream file(path, std::ios::binary);
        damaged.push_back(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
    test::TempFolder folder;
    int n = 0;
    for (const std::string& bytes : damaged) {
        std::vector<std::string> variants;
        // Each fraction keeps a prefix of the file, but never less than 40 bytes. For example, a
        // 10,000-byte file cut at 0.001 keeps 10 bytes, which is raised to 40.
        for (const double cut : {0.001, 0.0003, 0.01, 0.3, 0.77, 0.999})
            variants.push_back(bytes.substr(0, std::max<std::size_t>(40, static_cast<std::size_t>(bytes.size() * cut))));
        std::string overwritten = bytes;
        // For each "DATAINFO" tag, the up to 192 bytes after its 8-byte name (to 200 bytes from
        // the tag's start, clamped to the end of the file) become 0xFF. Searching again from p + 1
        // finds the next tag, because 0xFF bytes cannot form one.
        for (std::size_t p = overwritten.find("DATAINFO"); p != std::string::npos; p = overwritten.find("DATAINFO", p + 1))
            for (std::size_t i = p + 8; i < std::min(overwritten.size(), p + 200); ++i) overwritten[i] = '\xff';
        variants.push_back(overwritten);
        for (const std::string& variant : variants) {
            // A running counter n gives every variant its own file name, so no variant overwrites
            // another.
            const auto path = folder.Write("damaged-" + std::to_string(n++) + ".rec", variant);
            for (const auto& [commandName, command] : kReplayCommands) {
                std::ostringstream out, err;
                // Every command must still exit with kExitOk on every variant; err is printed only
                // to explain a failure.
                EXPECT_EQ(command(path, {}, out, err), kExitOk) << commandName << " on " << path << ": " << err.str();
            }
        }
    }
}

// Checks data files that are empty or huge, and output paths that cannot be written.
TEST(BadInput, OddDataFilesAndUnwritableOutputs) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", test::ReplayBuilder().AddPlayer({.name = u"Able"}).Build());
    const auto emptyData = folder.Write("empty.dat", "");
    // 64 MB of binary junk: read up to its cap, never as a whole, and never a crash.
    const auto hugeData = folder.Path() / "huge.dat";
    {
        std::ofstream file(hugeData, std::ios::binary);
        std::string block(1 << 20, '\0');
        // Fills one 1 MiB block with the repeating pattern (i * 131 + 7) % 251; the loop below
        // writes it 64 times, for 64 MiB.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131 + 7) % 251);
        for (int i = 0; i < 64; ++i) file.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    for (const auto& data : {emptyData, hugeData}) {
        std::ostringstream out, err;
        // Both info and ids must succeed with each data file, passed to info through the dataFile
        // option.
        EXPECT_EQ(OnReplay(replay, {.dataFile = data}, err, RunInfoCommand, out), kExitOk) << data;
        EXPECT_EQ(RunIdsCommand(folder.Path() / "ids.txt", data, folder.Path(), out, err), kExitOk) << data;
    }
    // The folders on this path do not exist, so ids must end with kExitCannotWrite and name the
    // path.
    const auto unwritable = folder.Path() / "no" / "such" / "folder" / "ids.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunIdsCommand(unwritable, std::nullopt, folder.Path(), out, err), kExitCannotWrite);
    EXPECT_NE(err.str().find(unwritable.string()), std::string::npos);
    std::filesystem::create_directory(folder.Path() / "m.rec.txt");  // the report's name is a folder
    std::ostringstream exportErr;
    // exportErr serves both as OnReplay's error stream and as export's own err, so the failure
    // message is found there whichever of them writes it.
    EXPECT_EQ(OnReplay(replay, {}, exportErr, RunExportCommand, std::nullopt, out, exportErr), kExitCannotWrite);
    EXPECT_NE(exportErr.str().find("m.rec.txt"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::cli
