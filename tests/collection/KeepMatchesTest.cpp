// Keeping every match: temp.rec as the game writes it over time (in pieces, replaced, rewritten the
// same, no replay at all, changed or stopped in the middle of a copy), looked at with the time
// handed in, and what the archive holds at the end, hidden files included.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/KeepMatches.h"
#include "tests/support/OrganizeFilesOnDisk.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::collection {
namespace {

namespace fs = std::filesystem;

// LengthTicks counts eight ticks a second, so 8 * 600 is a ten-minute match; date and map are
// fixed, so only the player names make two matches differ.
std::string MatchOf(const std::u16string& allied, const std::u16string& axis) {
    return test::ReplayBuilder()
        .Date(u"12/12/2026 20:15")
        .LengthTicks(8 * 600)
        .MapPath("DATA:scenarios\\mp\\2p_semois.sgb")
        .AddPlayer({.name = allied, .faction = 6})
        .AddPlayer({.name = axis, .faction = 4})
        .Build();
}

// Two matches with different players, so their bytes and archive names differ; kSecond replaces
// kFirst or is written into it in the middle of a copy.
const std::string kFirst = MatchOf(u"Able", u"Otto");
const std::string kSecond = MatchOf(u"Baker", u"Fritz");

// What the game does to temp.rec before a look, and what happens while that look copies it.
enum class During { Nothing, ChangeFile, Stop };

// One look at `atMs` on the keeper's own clock; any write happens first and the look then sees it.
struct Step {
    std::int64_t atMs = 0;
    std::optional<std::string> write;  // temp.rec's new bytes (a new modification time each write)
    During during = During::Nothing;
    std::optional<KeepOutcome> expected;  // nothing: the look says nothing
};

// One scenario: its steps run in order against one keeper, then the archive is checked.
struct KeepCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> archive;  // the bytes of every file the archive holds at the end
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.name; }

// The disk, but a test may act while the hidden copy is written: the moment a kill or the game's
// next write would hit.
class DiskWithHook final : public test::OrganizeFilesOnDisk {
public:
    // A one-shot action that runs once the hidden copy exists on disk, before the keeper goes on
    // with it.
    std::function<void()> whileWriting;
    Result<Path> WriteHidden(const Path& folder, std::string_view bytes, const NewFileAccess& access) override {
        Result<Path> written = OrganizeFilesOnDisk::WriteHidden(folder, bytes, access);
        // std::exchange clears the hook before calling it, so it fires at most once for each time
        // a step sets it, even if the action writes again.
        if (whileWriting) std::exchange(whileWriting, nullptr)();
        return written;
    }
};

class KeepMatchesTest : public testing::TestWithParam<KeepCase> {
protected:
    // The keeper has to treat identical bytes written again as a new state; only the modification
    // time tells the two writes apart here.
    void WriteMatchFile(const std::string& bytes) {
        folder.Write("playback/temp.rec", bytes);
        // Each write a second later, so even the same bytes written again are a new state.
        fs::last_write_time(matchFile, start + std::chrono::seconds(++writes));
    }
    // Reads every entry, hidden ones included, and sorts the bytes, so the comparison ignores file
    // names and directory order; it is empty when the keeper never made the archive.
    std::vector<std::string> ArchiveContents() const {
        std::vector<std::string> contents;
        if (!fs::exists(archive)) return contents;
        for (const fs::directory_entry& entry : fs::directory_iterator(archive))
            contents.push_back(test::ReadFileBytes(entry.path()));
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    test::TempFolder folder;
    // WriteMatchFile writes "playback/temp.rec", so this path and kMatchFileName must name the
    // same file.
    fs::path matchFile = folder.Path() / "playback" / kMatchFileName;
    fs::path archive = folder.Path() / "archive";
    // An hour in the past, so the times set one second apart stay before the real clock.
    fs::file_time_type start = fs::file_time_type::clock::now() - std::chrono::hours(1);
    int writes = 0;
};

TEST_P(KeepMatchesTest, KeepsEachSettledMatchOnce) {
    const KeepCase& c = GetParam();
    fs::create_directories(matchFile.parent_path());
    DiskWithHook disk;
    const GameData gameData = BuiltInGameData();
    // settleMs 3000: temp.rec must go unchanged for 3000 ms after a look saw it change before it
    // is kept.
    KeepMatchesRun run{.matchFile = matchFile, .destination = archive,
                       .nameTemplate = *ParseReplayNameTemplate(kDefaultReplayNameTemplate), .settleMs = 3000};
    MatchKeeper keeper(disk, run, gameData);
    bool stop = false;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.write) WriteMatchFile(*step.write);
        // The write runs inside WriteHidden, while the copy of kFirst is under way.
        if (step.during == During::ChangeFile) disk.whileWriting = [&] { WriteMatchFile(kSecond); };
        if (step.during == During::Stop) disk.whileWriting = [&] { stop = true; };
        // The second argument is asked whether to stop; it returns the flag a Stop hook sets.
        const std::optional<KeepEvent> event = keeper.Look(step.atMs, [&] { return stop; });
        // Reset so that a Stop step affects only its own look.
        stop = false;
        // An ASSERT, because comparing outcomes makes no sense once a look spoke when it should
        // not have, or the reverse.
        ASSERT_EQ(event.has_value(), step.expected.has_value()) << "step " << i << ": " << (event ? event->message : "");
        if (!event) continue;
        EXPECT_EQ(event->outcome, *step.expected) << "step " << i << ": " << event->message;
        // A kept or already-kept match must name a file that exists directly in the archive.
        if (event->outcome == KeepOutcome::Kept || event->outcome == KeepOutcome::AlreadyKept) {
            EXPECT_EQ(event->target.parent_path(), archive) << "step " << i;
            EXPECT_TRUE(fs::exists(event->target)) << "step " << i;
        }
        if (event->outcome == KeepOutcome::NotAReplay) {
            EXPECT_FALSE(event->message.empty());
        }
    }
    std::vector<std::string> expected = c.archive;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ArchiveContents(), expected) << "nothing else, no hidden temporary either";
    // The keeper only reads temp.rec and never moves or deletes it.
    EXPECT_TRUE(fs::exists(matchFile)) << "temp.rec itself is never touched";
}

// Prefixes of kFirst, as the game leaves temp.rec before the match ends; they change the file, so
// they restart the settle time.
const std::string kHalf = kFirst.substr(0, kFirst.size() / 2);
const std::string kThreeQuarters = kFirst.substr(0, kFirst.size() * 3 / 4);

// Trace of the first case: changes are seen at 0, 2000 and 4500. The look at 7000 is only 2500 ms
// after the last change and says nothing, while 7500 is 3000 ms after it and keeps. In the
// "changed during the copy" case, 6000 is 3000 ms after the look at 3000 that saw kSecond. After a
// Stop, the look at 3100 keeps at once, with no new wait.
INSTANTIATE_TEST_SUITE_P(
    MatchFile, KeepMatchesTest,
    testing::Values(
        KeepCase{"written in pieces: not kept until it stops growing",
                 {{.atMs = 0, .write = kHalf},
                  {.atMs = 2000, .write = kThreeQuarters},
                  {.atMs = 4000},
                  {.atMs = 4500, .write = kFirst},
                  {.atMs = 7000},
                  {.atMs = 7500, .expected = KeepOutcome::Kept},
                  {.atMs = 20000}},
                 {kFirst}},
        KeepCase{"replaced by another match: both kept, once each",
                 {{.atMs = 0, .write = kFirst},
                  {.atMs = 3000, .expected = KeepOutcome::Kept},
                  {.atMs = 3500},
                  {.atMs = 60000, .write = kSecond},
                  {.atMs = 62000},
                  {.atMs = 63000, .expected = KeepOutcome::Kept},
                  {.atMs = 90000}},
                 {kFirst, kSecond}},
        KeepCase{"written twice with the same match: kept once, then already kept",
                 {{.atMs = 0, .write = kFirst},
                  {.atMs = 3000, .expected = KeepOutcome::Kept},
                  {.atMs = 10000, .write = kFirst},
                  {.atMs = 13000, .expected = KeepOutcome::AlreadyKept},
                  {.atMs = 20000}},
                 {kFirst}},
        KeepCase{"no replay: reported once, not kept",
                 {{.atMs = 0, .write = std::string("league notes, week 3")},
                  {.atMs = 3000, .expected = KeepOutcome::NotAReplay},
                  {.atMs = 9000}},
                 {}},
        KeepCase{"changed during the copy: dropped, the new state kept once settled",
                 {{.atMs = 0, .write = kFirst},
                  {.atMs = 3000, .during = During::ChangeFile, .expected = KeepOutcome::Changed},
                  {.atMs = 4000},
                  {.atMs = 6000, .expected = KeepOutcome::Kept}},
                 {kSecond}},
        KeepCase{"stopped during the copy: our temporary removed, kept at the next look",
                 {{.atMs = 0, .write = kFirst},
                  {.atMs = 3000, .during = During::Stop, .expected = KeepOutcome::Stopped},
                  {.atMs = 3100, .expected = KeepOutcome::Kept}},
                 {kFirst}}),
    [](const testing::TestParamInfo<KeepCase>& info) { return "Case" + std::to_string(info.index); });

// After a stop the archive holds nothing of the match, not even our hidden file: checked at that
// moment, not only at the end.
TEST(KeepMatches, StopMidCopyLeavesNoStrayFile) {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "playback");
    const fs::path matchFile = folder.Write("playback/temp.rec", kFirst);
    const fs::path archive = folder.Path() / "archive";
    DiskWithHook disk;
    bool stop = false;
    disk.whileWriting = [&] {
        // Checked inside the hook: at that moment the archive holds exactly one entry, the hidden
        // copy.
        EXPECT_EQ(test::EntryNames(archive).size(), 1u) << "the hidden copy is being written";
        stop = true;
    };
    const GameData gameData = BuiltInGameData();
    MatchKeeper keeper(disk, {.matchFile = matchFile, .destination = archive,
                              .nameTemplate = *ParseReplayNameTemplate(kDefaultReplayNameTemplate), .settleMs = 1000},
                       gameData);
    // The first look only sees temp.rec as new and starts its 1000 ms wait.
    EXPECT_FALSE(keeper.Look(0, [&] { return stop; }));
    EXPECT_EQ(keeper.NextLookDueMs(), 1000);
    // The copy begins, the hook sets `stop`, and the keeper must give up and remove its hidden
    // file.
    const std::optional<KeepEvent> event = keeper.Look(1000, [&] { return stop; });
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, KeepOutcome::Stopped);
    EXPECT_TRUE(test::EntryNames(archive).empty());
    EXPECT_EQ(test::ReadFileBytes(matchFile), kFirst);
    // The stop leaves the match due at once, not after another settle time.
    EXPECT_EQ(keeper.NextLookDueMs(), 1000) << "still to be kept";
}

// A failure (the archive is a file) is said, then tried again only after a pause.
TEST(KeepMatches, FailureIsRetriedAfterAPause) {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "playback");
    const fs::path matchFile = folder.Write("playback/temp.rec", kFirst);
    // The destination is a plain file, so keeping into it must fail.
    const fs::path archive = folder.Write("archive", "a file, not a folder");
    test::OrganizeFilesOnDisk disk;
    const GameData gameData = BuiltInGameData();
    MatchKeeper keeper(disk, {.matchFile = matchFile, .destination = archive,
                              .nameTemplate = *ParseReplayNameTemplate(kDefaultReplayNameTemplate), .settleMs = 1000},
                       gameData);
    // Look is called without a stop query here; the first look only records the file.
    EXPECT_FALSE(keeper.Look(0));
    const std::optional<KeepEvent> failed = keeper.Look(1000);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->outcome, KeepOutcome::Failed);
    EXPECT_FALSE(failed->message.empty());
    // The test expects the look at 2000 to fall inside the pause, so it says nothing rather than
    // repeat the failure.
    EXPECT_FALSE(keeper.Look(2000));
    EXPECT_EQ(keeper.NextLookDueMs(), 1000 + kRetryAfterFailureMs);
    fs::remove(archive);
    // Once the archive path is free, the look at the retry time keeps the match.
    const std::optional<KeepEvent> kept = keeper.Look(1000 + kRetryAfterFailureMs);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->outcome, KeepOutcome::Kept);
    // An empty optional: no look is due until temp.rec changes.
    EXPECT_FALSE(keeper.NextLookDueMs()) << "nothing left to do until temp.rec changes";
}

}  // namespace
}  // namespace tarnwick::collection
