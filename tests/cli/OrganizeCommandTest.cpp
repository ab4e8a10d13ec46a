// tarnwick-cli organize: names from the match, the same replay kept once, no overwriting, files that
// are no replays left alone, a dry run that writes nothing, and a move that fails half-way
// without losing a replay.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExitCodes.h"
#include "cli/OrganizeCommand.h"
#include "tests/support/OrganizeFilesOnDisk.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

namespace fs = std::filesystem;

// Every replay this builds gets the same match name, because the date, map and players are fixed.
// Only the length varies, so 8 * 600 and 8 * 700 ticks give two different byte strings under one
// name.
std::string TwoVsTwo(std::uint32_t lengthTicks = 8 * 600) {
    return test::ReplayBuilder()
        .Date(u"12/12/2026 20:15")
        .LengthTicks(lengthTicks)
        .MapPath("DATA:scenarios\\mp\\4p_duclair.sgb")
        .AddPlayer({.name = u"Able", .faction = 6})
        .AddPlayer({.name = u"Charlie", .faction = 4})
        .AddPlayer({.name = u"Baker", .faction = 19})
        .AddPlayer({.name = u"Dora", .faction = 17})
        .Build();
}

// The expected name: the date as year-month-day, the time without a colon, the map's display name
// from 4p_duclair, then the players grouped by side. The sides are Able and Baker against Charlie
// and Dora, although the players were added in another order.
constexpr char kMatchName[] = "2026-12-12 2015 Duclair - Able, Baker vs Charlie, Dora";

// A playback folder: a replay, the same bytes under another name, another match that gives the
// same name, a replay that DEST holds already, and a file that is no replay.
struct PlaybackFolder {
    // Holds the temp folder, which removes its contents on destruction. source and destination are
    // paths inside it, and the destination is created only by HoldInDestination or by a run.
    test::TempFolder folder;
    fs::path source = folder.Path() / "playback";
    fs::path destination = folder.Path() / "sorted";
    // A replay of its own, with another date and one player, so its bytes differ from every
    // TwoVsTwo replay.
    std::string held = test::ReplayBuilder().Date(u"29/10/2024 22:01").AddPlayer({.name = u"Otto", .faction = 4}).Build();
    // a.rec and b.rec have the same bytes. c.rec has other bytes under the same match name. d.rec
    // is the held replay, and notes.rec is text that is not a replay.
    PlaybackFolder() {
        fs::create_directories(source);
        folder.Write("playback/a.rec", TwoVsTwo());
        folder.Write("playback/b.rec", TwoVsTwo());
        folder.Write("playback/c.rec", TwoVsTwo(8 * 700));
        folder.Write("playback/d.rec", held);
        folder.Write("playback/notes.rec", "league notes, week 3");
    }
    // Puts the held replay into the destination under a name unrelated to its match, so d.rec can
    // only be recognised as already there by its bytes.
    void HoldInDestination() const {
        fs::create_directories(destination);
        folder.Write("sorted/kept.rec", held);
    }
};

OrganizeCommandRequest Request(const PlaybackFolder& f) {
    return {.paths = {f.source}, .destination = f.destination};
}

// This overload takes the files object, so tests can run the command over FaultyFiles or
// InterleavedFiles. Both streams are returned as strings for substring checks.
int Organize(integration::OrganizeFiles& files, const OrganizeCommandRequest& request, std::string& out,
        std::string& err) {
    std::ostringstream o, e;
    const int code = RunOrganizeCommand(files, request, {}, o, e);
    out = o.str();
    err = e.str();
    return code;
}

// Runs over the real disk with DiskOrganizeFiles.
int Organize(const OrganizeCommandRequest& request, std::string& out, std::string& err) {
    integration::DiskOrganizeFiles files;
    return Organize(files, request, out, err);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OrganizeCommand, CopiesUnderMatchNamesOnceEachWithoutOverwriting) {
    const PlaybackFolder f;
    f.HoldInDestination();
    const fs::file_time_type recorded = fs::last_write_time(f.source / "a.rec") - std::chrono::hours(24 * 400);
    fs::last_write_time(f.source / "a.rec", recorded);
    std::string out, err;
    ASSERT_EQ(Organize(Request(f), out, err), kExitOk) << err;
    const std::string first = std::string(kMatchName) + ".rec", second = std::string(kMatchName) + " (2).rec";
    EXPECT_EQ(fs::last_write_time(f.destination / first), recorded);
    // b.rec and d.rec add no file because their bytes are already present. c.rec gets " (2)"
    // because a.rec's copy holds the plain name.
    EXPECT_EQ(test::EntryNames(f.destination), (std::set<std::string>{"kept.rec", first, second}));
    EXPECT_EQ(test::ReadFileBytes(f.destination / first), TwoVsTwo());
    EXPECT_EQ(test::ReadFileBytes(f.destination / second), TwoVsTwo(8 * 700));
    // Copying, as opposed to moving, leaves every source where it was.
    EXPECT_EQ(test::EntryNames(f.source), (std::set<std::string>{"a.rec", "b.rec", "c.rec", "d.rec", "notes.rec"}));
    for (const std::string& line : std::vector<std::string>{"copied " + (f.source / "a.rec").string() + " -> " + first,
                                   "already there: " + (f.source / "b.rec").string() + " = " + first,
                                   "copied " + (f.source / "c.rec").string() + " -> " + second,
                                   "already there: " + (f.source / "d.rec").string() + " = kept.rec",
                                   "left alone: " + (f.source / "notes.rec").string(),
                                   "2 copied, 2 already there, 1 left alone\n"})
        EXPECT_TRUE(Has(out, line)) << line << "\n" << out;

    // Organizing again finds every replay there already.
    ASSERT_EQ(Organize(Request(f), out, err), kExitOk) << err;
    // A second run over the same sources copies nothing: all four replays match by bytes, and the
    // destination still holds three files.
    EXPECT_TRUE(Has(out, "0 copied, 4 already there, 1 left alone")) << out;
    EXPECT_EQ(test::EntryNames(f.destination).size(), 3u);
}

TEST(OrganizeCommand, DryRunWritesNothingButSaysAll) {
    // Runs a dry copy and a dry move. Neither may create the destination or remove a source, yet
    // both must print the lines a real run would.
    for (const bool move : {false, true}) {
        const PlaybackFolder f;
        OrganizeCommandRequest request = Request(f);
        request.move = move;
        request.dryRun = true;
        std::string out, err;
        ASSERT_EQ(Organize(request, out, err), kExitOk) << err;
        EXPECT_FALSE(fs::exists(f.destination)) << move;
        EXPECT_EQ(test::EntryNames(f.source).size(), 5u) << move;
        EXPECT_TRUE(Has(out, (move ? "would move " : "would copy ") + (f.source / "c.rec").string() + " -> " +
                                 kMatchName + " (2).rec"))
            << out;
        // For b.rec, whose bytes match a.rec's planned copy, the line says it would not be copied
        // again. In a move it also says the source would be removed.
        EXPECT_TRUE(Has(out, std::string("= ") + kMatchName + ".rec (not copied again" + (move ? "; would remove it)" : ")")))
            << out;
        EXPECT_TRUE(Has(out, "(dry run: nothing was written)")) << out;
    }
}

// Passes everything to the disk but the chosen write (failed or with other bytes) or removal.
class FaultyFiles final : public test::OrganizeFilesOnDisk {
public:
    // Each counter is compared with the number of calls so far, including calls that succeed. A
    // value of 0 never matches because counting starts at 1.
    int failWrite = 0;     // 1-based number of the write that fails, 0 none
    int corruptWrite = 0;  // ... that writes other bytes
    int failRemove = 0;    // ... removal that fails

    Result<Path> WriteHidden(const Path& folder, std::string_view bytes, const NewFileAccess& access) override {
        ++writes_;
        // The failing write returns a Problem and leaves the disk untouched.
        if (writes_ == failWrite) return Problem{ProblemKind::WriteFailed, "No space left on device"};
        // The corrupted write keeps the length but writes only 'x' bytes, so the command must
        // compare contents to notice ("did not read back the same").
        const std::string written = writes_ == corruptWrite ? std::string(bytes.size(), 'x') : std::string(bytes);
        return OrganizeFilesOnDisk::WriteHidden(folder, written, access);
    }
    Result<> Remove(const Path& file) override {
        ++removes_;
        // The failing removal leaves the file in place and returns a Problem.
        if (removes_ == failRemove) return Problem{ProblemKind::WriteFailed, "Permission denied"};
        return OrganizeFilesOnDisk::Remove(file);
    }

private:
    // Calls so far: each write or removal increments its counter before any check against the
    // fault numbers.
    int writes_ = 0;
    int removes_ = 0;
};

// With move and no held copy in the destination, the writes are a (1), c (2) and d (3), and the
// removals are a (1), b (2), c (3) and d (4). Failing write 2 or corrupting it therefore hits
// c.rec. Failing removal 3 keeps c.rec, leaving 2 moved (a, d), 1 already there (b) and 1 source
// kept.
TEST(OrganizeCommand, MoveFailingHalfWayLeavesEveryReplayInOnePlace) {
    // Removal 2 is b.rec's (already there as a.rec's copy), 3 is c.rec's (moved).
    struct Case {
        const char* name;
        int failWrite, corruptWrite, failRemove;
        int code;
        const char* message;  // on the error stream
        const char* said;     // in the lines
        // When set, this source must still exist and must never be reported as moved.
        const char* kept;     // the source kept, never said to be moved; null when none
    } cases[] = {
        {"a later write fails", 2, 0, 0, kExitCannotWrite, "No space left on device", "1 failed", nullptr},
        {"a later copy reads back wrong", 0, 2, 0, kExitCannotWrite, "did not read back the same", "1 failed", nullptr},
        {"removing a moved replay fails", 0, 0, 3, kExitSourcesKept, "could not remove it: Permission denied",
         "2 moved, 1 already there, 1 sources kept, 1 left alone\n", "c.rec"},
        {"removing a replay already there fails", 0, 0, 2, kExitSourcesKept, "could not remove it: Permission denied",
         "(not copied again; source kept)", "b.rec"},
    };
    for (const Case& c : cases) {
        const PlaybackFolder f;
        // The three distinct replay contents that must each survive somewhere, in the source or
        // the destination.
        const std::vector<std::string> replays = {TwoVsTwo(), TwoVsTwo(8 * 700), f.held};
        FaultyFiles files;
        files.failWrite = c.failWrite;
        files.corruptWrite = c.corruptWrite;
        files.failRemove = c.failRemove;
        OrganizeCommandRequest request = Request(f);
        request.move = true;
        std::string out, err;
        EXPECT_EQ(Organize(files, request, out, err), c.code) << c.name;
        EXPECT_TRUE(Has(err, c.message)) << c.name << ": " << err;
        EXPECT_TRUE(Has(out, c.said)) << c.name << ": " << out;
        if (c.kept != nullptr) {
            EXPECT_TRUE(fs::exists(f.source / c.kept)) << c.name;
            EXPECT_FALSE(Has(out, "moved " + (f.source / c.kept).string())) << c.name << ": " << out;
        }
        // Every replay is somewhere, each copy in DEST whole, and the file that is no replay stays.
        std::multiset<std::string> found;
        for (const fs::path& folder : {f.source, f.destination})
            for (const std::string& name : test::EntryNames(folder)) found.insert(test::ReadFileBytes(folder / name));
        for (const std::string& replay : replays) EXPECT_GE(found.count(replay), 1u) << c.name;
        // No file of all 'x' bytes with a replay's length may remain, so a copy that read back
        // wrong is not left in either folder.
        EXPECT_EQ(found.count(std::string(TwoVsTwo().size(), 'x')), 0u) << c.name;
        EXPECT_TRUE(fs::exists(f.source / "notes.rec")) << c.name;
        // All faults strike after the first write and removal, so a.rec is always moved away.
        EXPECT_FALSE(fs::exists(f.source / "a.rec")) << c.name;  // the first move went through
    }
}

// Lets another program act just before the first copy is given its name.
class InterleavedFiles final : public test::OrganizeFilesOnDisk {
public:
    // A one-shot hook: std::exchange empties it before the call, so it runs at the first
    // PutInPlace only and every later placing goes straight to disk.
    std::function<void()> atFirstPlacing;
    Result<NewNameOutcome> PutInPlace(const Path& hidden, const Path& target) override {
        if (atFirstPlacing) std::exchange(atFirstPlacing, nullptr)();
        return OrganizeFilesOnDisk::PutInPlace(hidden, target);
    }
};

// Bytes that are not a replay, standing for a file that another program put in the destination.
constexpr char kTheirs[] = "another run's copy";

struct HostileMoveCase {
    const char* name;
    std::function<void(const PlaybackFolder&)> prepare;         // before the run
    std::function<void(const PlaybackFolder&)> atFirstPlacing;  // what another program does then
    // Compared with the number of times stopSignal has been asked. With -1 it never matches, so
    // the run is not stopped.
    int stopBefore = -1;                                        // the file (0-based) a signal stops at
    int signal = 0;
    int code = kExitOk;
    // "@x" stands for the full path of source x.rec and is replaced before the check.
    std::vector<std::string> said;  // parts of the output and error lines; "@x" is the source x.rec
};

TEST(OrganizeCommand, HostileMovesLoseNoReplayAndSayWhatHappened) {
    const std::string name = kMatchName;
    const HostileMoveCase cases[] = {
        {.name = "another run takes the name first",
         .atFirstPlacing = [](const PlaybackFolder& f) { f.folder.Write("sorted/" + std::string(kMatchName) + ".rec", kTheirs); },
         .said = {"moved @a -> " + name + " (2).rec", "= " + name + " (2).rec", "3 moved, 1 already there, 1 left alone\n"}},
        {.name = "a killed move's hidden copy",
         .prepare =
             [](const PlaybackFolder& f) {
                 fs::create_directories(f.destination);
                 f.folder.Write("sorted/.tarnwick-3fffffff-0001.tmp", TwoVsTwo());
             },
         .said = {"moved @a -> " + name + ".rec", "3 moved, 1 already there, 1 left alone\n"}},
        {.name = "a source still being written",
         .atFirstPlacing = [](const PlaybackFolder& f) { f.folder.Write("playback/a.rec", TwoVsTwo() + "more"); },
         .code = kExitSourcesKept,
         .said = {"copied (source changed; kept): @a -> " + name + ".rec", "@a: it changed after it was read; kept it",
                  "2 moved, 1 already there, 1 sources kept, 1 left alone\n"}},
        {.name = "Ctrl-C after the first replay",
         .stopBefore = 1,
         .signal = SIGINT,
         .code = 130,
         .said = {"moved @a -> ", "1 moved, 0 already there, 0 left alone, 4 not looked at\n",
                  "organize stopped by SIGINT before 4 files"}},
        {.name = "SIGTERM before the first replay",
         .stopBefore = 0,
         .signal = SIGTERM,
         .code = 143,
         .said = {"0 moved, 0 already there, 0 left alone, 5 not looked at\n", "stopped by SIGTERM before 5 files"}},
    };
    for (const HostileMoveCase& c : cases) {
        const PlaybackFolder f;
        const std::vector<std::string> replays = {TwoVsTwo(), TwoVsTwo(8 * 700), f.held};
        // prepare runs before the run starts; atFirstPlacing is wired in as the files object's
        // one-shot hook.
        if (c.prepare) c.prepare(f);
        InterleavedFiles files;
        if (c.atFirstPlacing) files.atFirstPlacing = [&] { c.atFirstPlacing(f); };
        OrganizeCommandRequest request = Request(f);
        request.move = true;
        int asked = 0;
        // Returns the case's signal on exactly the ask whose zero-based index equals stopBefore,
        // and 0 on every other ask.
        request.stopSignal = [&] { return asked++ == c.stopBefore ? c.signal : 0; };
        std::string out, err;
        EXPECT_EQ(Organize(files, request, out, err), c.code) << c.name << ": " << out << err;
        for (std::string part : c.said) {
            // The match replaces two characters, the '@' and one letter, with the path of the
            // source file of that letter.
            if (const std::size_t at = part.find('@'); at != std::string::npos)
                part.replace(at, 2, (f.source / (part.substr(at + 1, 1) + ".rec")).string());
            EXPECT_TRUE(Has(out + err, part)) << c.name << ": " << part << "\n" << out << err;
        }
        // Every replay somewhere, another program's file kept, nothing of ours left hidden in DEST.
        std::multiset<std::string> found;
        for (const fs::path& folder : {f.source, f.destination}) {
            // The destination may not exist when a signal stopped the run before anything was
            // placed.
            if (!fs::exists(folder)) continue;
            for (const std::string& entry : test::EntryNames(folder)) {
                // Nothing hidden, that is starting with '.', may be left in either folder,
                // including stale temporary copies.
                EXPECT_NE(entry.front(), '.') << c.name << ": " << entry;
                found.insert(test::ReadFileBytes(folder / entry));
            }
        }
        for (const std::string& replay : replays) EXPECT_GE(found.count(replay), 1u) << c.name;
        // When another program placed a file and the run still succeeded, that file must be there
        // exactly once and must not be overwritten or removed.
        if (c.atFirstPlacing && c.code == kExitOk) {
            EXPECT_EQ(found.count(kTheirs), 1u) << c.name;
        }
    }
}

// Two runs moving replays of one name into one folder at once: each copy gets a name of its own.
TEST(OrganizeCommand, TwoRunsAtOnceIntoOneFolderKeepEveryReplay) {
    // Each run gets 12 replays of one match name. Lengths of 8 * (600 + run * 100 + i) ticks give
    // 600 to 611 and 700 to 711, so all 24 byte strings differ.
    constexpr int kPerRun = 12;
    test::TempFolder folder;
    std::set<std::string> replays;
    for (int run = 0; run < 2; ++run) {
        fs::create_directories(folder.Path() / std::to_string(run));
        for (int i = 0; i < kPerRun; ++i) {
            // Other lengths, other bytes, one name.
            const std::string bytes = TwoVsTwo(8 * (600 + run * 100 + i));
            folder.Write(std::to_string(run) + "/" + std::to_string(i) + ".rec", bytes);
            replays.insert(bytes);
        }
    }
    const fs::path destination = folder.Path() / "sorted";
    int codes[2] = {-1, -1};
    std::string outs[2], errs[2];
    {
        // The threads are joined when the vector is destroyed at the end of this block, so codes,
        // outs and errs are complete when read below.
        std::vector<std::jthread> runs;
        for (int run = 0; run < 2; ++run)
            runs.emplace_back([&, run] {
                // Both runs move into the same destination, so they compete for the same names at
                // once.
                codes[run] = Organize({.paths = {folder.Path() / std::to_string(run)}, .destination = destination, .move = true},
                                      outs[run], errs[run]);
            });
    }
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(codes[run], kExitOk) << outs[run] << errs[run];
        // Each move empties its own source folder.
        EXPECT_TRUE(test::EntryNames(folder.Path() / std::to_string(run)).empty()) << run;
    }
    std::set<std::string> placed;
    for (const std::string& entry : test::EntryNames(destination)) placed.insert(test::ReadFileBytes(destination / entry));
    std::size_t lost = 0;
    for (const std::string& replay : replays) lost += placed.count(replay) == 0 ? 1 : 0;
    EXPECT_EQ(lost, 0u) << "of " << replays.size() << " replays";
    // The destination holds exactly as many files as there were distinct replays: none lost, none
    // doubled, no leftovers.
    EXPECT_EQ(test::EntryNames(destination).size(), replays.size());
}

TEST(OrganizeCommand, HostileNamesStayInsideTheDestination) {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "in");
    // The match name carries backslashes and "..". The player name carries "../", a path, and the
    // U+202E right-to-left override before "gnp.exe".
    folder.Write("in/x.rec", test::ReplayBuilder()
                                 .InternalName(u"..\\..\\CON")
                                 .AddPlayer({.name = u"../../etc/passwd\u202Egnp.exe", .faction = 6})
                                 .Build());
    std::string out, err;
    ASSERT_EQ(Organize({.paths = {folder.Path() / "in"}, .destination = folder.Path() / "out", .nameTemplate = "{name}{players}"},
                  out, err),
              kExitOk)
        << err;
    // Nothing was created outside the destination folder.
    EXPECT_EQ(test::EntryNames(folder.Path()), (std::set<std::string>{"in", "out"}));
    // The single name keeps no separator and no override character, and stays one plain file name
    // inside out.
    EXPECT_EQ(test::EntryNames(folder.Path() / "out"), (std::set<std::string>{"_.._CON.._.._etc_passwd_gnp.exe.rec"}));
}

TEST(OrganizeCommand, NumberedNames) {
    struct Case { const char* name; int number; const char* numbered; } cases[] = {
        {"a.rec", 2, "a (2).rec"},
        {"2026-12-12 Duclair.rec", 13, "2026-12-12 Duclair (13).rec"},
        {"noextension", 3, "noextension (3)"},
    };
    // The number goes in as " (n)" before the last extension, or at the end when there is none.
    for (const Case& c : cases) EXPECT_EQ(integration::NumberedFileName(c.name, c.number), c.numbered) << c.name;
}

TEST(OrganizeCommand, PlacesOnlyUnderPlainNames) {
    test::TempFolder folder;
    const fs::path source = folder.Write("x.rec", TwoVsTwo());
    integration::DiskOrganizeFiles files;
    const integration::OrganizeRequest request{.destination = folder.Path() / "out"};
    integration::OrganizeDestination destination;
    // Empty, ".", "..", a name with a separator and an absolute path must each be refused.
    for (const char* name : {"", ".", "..", "../up.rec", "in/side.rec", "/abs.rec"}) {
        const integration::OrganizeStep step = integration::PlaceReplay(files, destination, request, source, TwoVsTwo(), name);
        EXPECT_EQ(step.outcome, integration::OrganizeOutcome::Failed) << name;
    }
    // No refusal may create anything, not even the destination folder.
    EXPECT_EQ(test::EntryNames(folder.Path()), (std::set<std::string>{"x.rec"}));
}

TEST(OrganizeCommand, NamesDifferingOnlyInCaseAreTaken) {
    test::TempFolder folder, elsewhere;
    folder.Write("Able.rec", "another replay");
    const fs::path source = elsewhere.Write("in.rec", TwoVsTwo());
    integration::DiskOrganizeFiles files;
    const integration::OrganizeRequest request{.destination = folder.Path()};
    // The dereference assumes OpenDestination succeeds for this existing folder.
    integration::OrganizeDestination destination = *integration::OpenDestination(files, request);
    // Able.rec is there, so ABLE.rec counts as taken whatever the file system's case rules, and
    // the replay is placed as ABLE (2).rec.
    EXPECT_EQ(integration::PlaceReplay(files, destination, request, source, TwoVsTwo(), "ABLE.rec").target.filename(),
              "ABLE (2).rec");
}

TEST(OrganizeCommand, RefusesWhatItCannotDo) {
    const PlaybackFolder f;
    f.folder.Write("file", "");
    // An unknown template field is a usage error. A destination that is a file cannot be written
    // to. A path that does not exist cannot be opened. A source holding only a non-replay gives
    // kExitNotAReplay, with any message accepted.
    struct Case { const char* name; OrganizeCommandRequest request; int code; const char* message; } cases[] = {
        {"unknown field", {.paths = {f.source}, .destination = f.destination, .nameTemplate = "{winner}.rec"}, kExitUsage,
         "unknown field {winner} in the template"},
        {"destination is a file", {.paths = {f.source}, .destination = f.folder.Path() / "file"}, kExitCannotWrite,
         "not a folder"},
        {"nothing found", {.paths = {f.folder.Path() / "none"}, .destination = f.destination}, kExitCouldNotOpen,
         "Could not open file."},
        {"no replays", {.paths = {f.source / "notes.rec"}, .destination = f.destination}, kExitNotAReplay, ""},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(Organize(c.request, out, err), c.code) << c.name << ": " << out << err;
        EXPECT_TRUE(Has(err + out, c.message)) << c.name << ": " << out << err;
        // None of these refusals may create the destination.
        EXPECT_FALSE(fs::exists(f.destination)) << c.name;
    }
}

TEST(OrganizeCommand, RealReplaysGetTheirMatchNames) {
    test::TempFolder folder;
    std::vector<fs::path> paths;
    for (const char* name : test::kRealReplayFiles) {
        const fs::path path = test::RealReplayPath(name);
        // Unlike the other real-replay tests, this one is skipped as soon as one file is missing,
        // because the expected counts need them all.
        if (path.empty()) GTEST_SKIP() << "real replay " << name << " not present";
        paths.push_back(path);
    }
    std::string out, err;
    // A dry run, so the target names appear in the output without anything being written.
    ASSERT_EQ(Organize({.paths = paths, .destination = folder.Path(), .dryRun = true}, out, err), kExitOk) << err;
    EXPECT_TRUE(Has(out, "4 copied, 0 already there, 0 left alone")) << out;
    // "10-12-2016": the copies here were written years after either reading, nearer December 10th.
    for (const char* name : {"-> 2024-10-29 2201 Semois - \xE2\x99\xA0 vs yoda_s92.rec\n",
                             "-> 2016-12-10 2032 Duclair - ACsHouse, bjeepin420 vs IIRevolutionII, FkNoobs.rec\n"})
        EXPECT_TRUE(Has(out, name)) << name << "\n" << out;
}

TEST(OrganizeCommand, AnAmbiguousDateReadsAsTheDateOrderOrTheFileTimeSays) {
    test::TempFolder folder;
    fs::create_directory(folder.Path() / "in");
    const fs::path replay =
        folder.Write("in/a.rec", test::ReplayBuilder().Date(u"10-12-2016 20:32").AddPlayer({.name = u"Able"}).Build());
    // Sets the file's time to midnight UTC of the given day. It converts from the system clock to
    // the file clock by the difference between the two clocks' "now".
    const auto writtenOn = [&](int year, int month, int day) {
        const auto system = std::chrono::system_clock::time_point() + std::chrono::hours(24 * DaysSince1970(year, month, day));
        fs::last_write_time(replay, fs::file_time_type::clock::now() + (system - std::chrono::system_clock::now()));
    };
    // An ambiguous date with the order unset is read day-first or month-first by which reading
    // agrees with the file's time. An explicit DateOrder overrides the file's time.
    struct Case { const char* name; std::array<int, 3> written; DateOrder order; const char* date; } cases[] = {
        {"written the October evening", {2016, 10, 12}, DateOrder::Unset, "-> 2016-10-12 2032"},
        {"written the December evening", {2016, 12, 10}, DateOrder::Unset, "-> 2016-12-10 2032"},
        {"day first, whatever the file's time", {2016, 10, 12}, DateOrder::DayMonth, "-> 2016-12-10 2032"},
        {"month first, whatever the file's time", {2016, 12, 10}, DateOrder::MonthDay, "-> 2016-10-12 2032"},
    };
    for (const Case& c : cases) {
        // The file's time is set again for every case before the run.
        writtenOn(c.written[0], c.written[1], c.written[2]);
        std::string out, err;
        const OrganizeCommandRequest request{.paths = {folder.Path() / "in"}, .destination = folder.Path() / "out",
                                             .nameTemplate = "{date} {time}", .dryRun = true, .dateOrder = c.order};
        ASSERT_EQ(Organize(request, out, err), kExitOk) << c.name << ": " << err;
        EXPECT_TRUE(Has(out, c.date)) << c.name << "\n" << out;
    }
}

}  // namespace
}  // namespace tarnwick::cli
