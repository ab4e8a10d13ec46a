// Placing one replay in a folder where others act too: another run taking the name first, a
// killed run's hidden copy, a source still being written or replaced, a source that cannot be
// removed, private replays. Each case is as small as shows it; after each, the replay is still in
// at least one of its two places and nothing we wrote is left half-way.
#include "integration/ReplayOrganize.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/TemporaryName.h"
#include "tests/support/OrganizeFilesOnDisk.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::integration {

// Outcomes by name in failure messages.
void PrintTo(OrganizeOutcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"Placed", "AlreadyThere", "CopiedSourceChanged", "CopiedSourceKept", "Failed"};
    *out << kNames[static_cast<int>(outcome)];
}

namespace {

namespace fs = std::filesystem;

// Stand-ins for replays: placing never looks inside the bytes.
constexpr char kOurs[] = "replay of Able vs Baker, as read";
constexpr char kTheirs[] = "another run's replay, same name";
constexpr char kName[] = "Able.rec";

// One replay and the destination beside it, not made yet.
struct Scene {
    test::TempFolder folder;
    fs::path source = folder.Write("match.rec", kOurs);
    fs::path destination = folder.Path() / "out";

    void WriteInDestination(const std::string& name, const std::string& bytes) const {
        fs::create_directories(destination);
        folder.Write("out/" + name, bytes);
    }
    void AppendToSource(const std::string& more) const {
        std::ofstream(source, std::ios::binary | std::ios::app) << more;
    }
};

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

// What another program does at a chosen moment of the run, and which answers the disk gives.
class SeamFiles final : public test::OrganizeFilesOnDisk {
public:
    fs::path source;
    std::function<void()> atReadBack;          // before the hidden copy is read back
    bool spoilReadBack = false;                // ... and that read gives other bytes
    std::function<void()> atPlacing;           // before the copy is first given its name
    std::function<void()> atLookInDestination; // before a file of the destination is first read
    bool refuseSourceRemoval = false;

    Result<std::string> Read(const Path& file, std::uintmax_t limit) override {
        if (file != source) {
            const bool hidden = IsHidden(file.filename().string());
            if (hidden && atReadBack) std::exchange(atReadBack, nullptr)();
            if (!hidden && atLookInDestination) std::exchange(atLookInDestination, nullptr)();
            if (hidden && std::exchange(spoilReadBack, false)) return std::string("spoilt");
        }
        return OrganizeFilesOnDisk::Read(file, limit);
    }
    Result<NewNameOutcome> PutInPlace(const Path& hidden, const Path& target) override {
        if (atPlacing) std::exchange(atPlacing, nullptr)();
        return OrganizeFilesOnDisk::PutInPlace(hidden, target);
    }
    Result<> Remove(const Path& file) override {
        if (refuseSourceRemoval && file == source) return Problem{ProblemKind::WriteFailed, "Operation not permitted"};
        return OrganizeFilesOnDisk::Remove(file);
    }
};

// A hidden copy left by a writer that no longer runs: no process has an id this high.
const std::string kDeadWritersCopy = platform::TemporaryName(0x3fffffff, 1);
// ... and one whose writer still runs (the test's parent).
const std::string kLiveWritersCopy = platform::TemporaryName(static_cast<unsigned long>(getppid()), 1);

struct HostileCase {
    const char* name;
    bool move = true;
    std::function<void(const Scene&)> prepare;             // before the destination is opened
    std::function<void(const Scene&)> atReadBack;
    bool spoilReadBack = false;
    std::function<void(const Scene&)> atPlacing;
    std::function<void(const Scene&)> atLookInDestination;
    bool refuseSourceRemoval = false;
    OrganizeOutcome outcome = OrganizeOutcome::Placed;
    const char* target = kName;                            // the step's target; "" none
    bool sourceStays = false;
    std::map<std::string, std::string> visibleAfter;       // the destination's files and their bytes
    std::set<std::string> hiddenAfter = {};
};

const HostileCase kHostileCases[] = {
    {.name = "another run takes the name first",
     .atPlacing = [](const Scene& s) { s.WriteInDestination(kName, kTheirs); },
     .target = "Able (2).rec",
     .visibleAfter = {{kName, kTheirs}, {"Able (2).rec", kOurs}}},
    {.name = "another run takes the name while our copy reads back wrong",
     .atReadBack = [](const Scene& s) { s.WriteInDestination(kName, kTheirs); },
     .spoilReadBack = true,
     .outcome = OrganizeOutcome::Failed,
     .target = "",
     .sourceStays = true,
     .visibleAfter = {{kName, kTheirs}}},
    {.name = "a killed move's hidden copy is no copy, and goes",
     .prepare = [](const Scene& s) { s.WriteInDestination(kDeadWritersCopy, kOurs); },
     .visibleAfter = {{kName, kOurs}}},
    {.name = "a running writer's hidden copy is no copy, and stays",
     .prepare = [](const Scene& s) { s.WriteInDestination(kLiveWritersCopy, kOurs); },
     .visibleAfter = {{kName, kOurs}},
     .hiddenAfter = {kLiveWritersCopy}},
    {.name = "a hidden file with the same bytes is no copy",
     .move = false,
     .prepare = [](const Scene& s) { s.WriteInDestination(".Able.rec", kOurs); },
     .sourceStays = true,
     .visibleAfter = {{kName, kOurs}},
     .hiddenAfter = {".Able.rec"}},
    {.name = "the source grows after it was read",
     .atPlacing = [](const Scene& s) { s.AppendToSource(" and the rest of the match"); },
     .outcome = OrganizeOutcome::CopiedSourceChanged,
     .sourceStays = true,
     .visibleAfter = {{kName, kOurs}}},
    {.name = "the source is replaced by another file of its size",
     .atPlacing =
         [](const Scene& s) {
             const fs::path other = s.folder.Write("other.rec", std::string(sizeof kOurs - 1, 'o'));
             fs::rename(other, s.source);
         },
     .outcome = OrganizeOutcome::CopiedSourceChanged,
     .sourceStays = true,
     .visibleAfter = {{kName, kOurs}}},
    {.name = "the source is rewritten in place with its size and time",
     .atPlacing =
         [](const Scene& s) {
             const fs::file_time_type time = fs::last_write_time(s.source);
             std::fstream(s.source, std::ios::binary | std::ios::in | std::ios::out) << "R";
             fs::last_write_time(s.source, time);
         },
     .outcome = OrganizeOutcome::CopiedSourceChanged,
     .sourceStays = true,
     .visibleAfter = {{kName, kOurs}}},
    {.name = "the source cannot be removed",
     .refuseSourceRemoval = true,
     .outcome = OrganizeOutcome::CopiedSourceKept,
     .sourceStays = true,
     .visibleAfter = {{kName, kOurs}}},
    {.name = "already there, and the source grows before it goes",
     .prepare = [](const Scene& s) { s.WriteInDestination("kept.rec", kOurs); },
     .atLookInDestination = [](const Scene& s) { s.AppendToSource(" and the rest of the match"); },
     .outcome = OrganizeOutcome::CopiedSourceChanged,
     .target = "kept.rec",
     .sourceStays = true,
     .visibleAfter = {{"kept.rec", kOurs}}},
    {.name = "already there, and the source cannot be removed",
     .prepare = [](const Scene& s) { s.WriteInDestination("kept.rec", kOurs); },
     .refuseSourceRemoval = true,
     .outcome = OrganizeOutcome::CopiedSourceKept,
     .target = "kept.rec",
     .sourceStays = true,
     .visibleAfter = {{"kept.rec", kOurs}}},
};

TEST(OrganizeHostile, EveryReplayStaysInOneOfItsPlaces) {
    for (const HostileCase& c : kHostileCases) {
        const Scene scene;
        if (c.prepare) c.prepare(scene);
        SeamFiles files;
        files.source = scene.source;
        if (c.atReadBack) files.atReadBack = [&] { c.atReadBack(scene); };
        files.spoilReadBack = c.spoilReadBack;
        if (c.atPlacing) files.atPlacing = [&] { c.atPlacing(scene); };
        if (c.atLookInDestination) files.atLookInDestination = [&] { c.atLookInDestination(scene); };
        files.refuseSourceRemoval = c.refuseSourceRemoval;
        const OrganizeRequest request{.destination = scene.destination, .move = c.move};
        Result<OrganizeDestination> destination = OpenDestination(files, request);
        ASSERT_TRUE(destination) << c.name;

        const OrganizeStep step = PlaceReplay(files, *destination, request, scene.source, kOurs, kName);

        EXPECT_EQ(step.outcome, c.outcome) << c.name << ": " << step.message;
        EXPECT_EQ(step.target.filename().string(), c.target) << c.name;
        EXPECT_EQ(fs::exists(scene.source), c.sourceStays) << c.name;
        std::map<std::string, std::string> visible;
        std::set<std::string> hidden;
        for (const std::string& name : test::EntryNames(scene.destination)) {
            if (IsHidden(name)) {
                hidden.insert(name);
            } else {
                visible[name] = test::ReadFileBytes(scene.destination / name);
            }
        }
        EXPECT_EQ(visible, c.visibleAfter) << c.name;
        EXPECT_EQ(hidden, c.hiddenAfter) << c.name;
    }
}

TEST(OrganizeHostile, CopiesKeepThePermissionBits) {
    for (const bool move : {false, true}) {
        for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0644), fs::perms(0400)}) {
            const Scene scene;
            fs::permissions(scene.source, mode);
            DiskOrganizeFiles files;
            const OrganizeRequest request{.destination = scene.destination, .move = move};
            OrganizeDestination destination;
            const OrganizeStep step = PlaceReplay(files, destination, request, scene.source, kOurs, kName);
            ASSERT_EQ(step.outcome, OrganizeOutcome::Placed) << step.message;
            EXPECT_EQ(fs::status(step.target).permissions(), mode) << std::oct << static_cast<int>(mode) << " move " << move;
        }
    }
}

TEST(OrganizeHostile, MovedCopiesKeepOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    for (const bool move : {false, true}) {
        const Scene scene;
        ASSERT_EQ(chown(scene.source.c_str(), 4242, 4343), 0);
        DiskOrganizeFiles files;
        const OrganizeRequest request{.destination = scene.destination, .move = move};
        OrganizeDestination destination;
        const OrganizeStep step = PlaceReplay(files, destination, request, scene.source, kOurs, kName);
        ASSERT_EQ(step.outcome, OrganizeOutcome::Placed) << step.message;
        struct stat info {};
        ASSERT_EQ(stat(step.target.c_str(), &info), 0);
        // As mv and cp: a move hands the file on as it was, a copy belongs to whoever made it.
        EXPECT_EQ(info.st_uid, move ? 4242u : geteuid()) << move;
        EXPECT_EQ(info.st_gid, move ? 4343u : getegid()) << move;
    }
}

// Counts the reads of each file.
class CountingFiles final : public test::OrganizeFilesOnDisk {
public:
    std::map<fs::path, int> reads;
    Result<std::string> Read(const Path& file, std::uintmax_t limit) override {
        ++reads[file];
        return OrganizeFilesOnDisk::Read(file, limit);
    }
};

TEST(OrganizeHostile, ManyReplaysOfOneSizeReadEachDestinationFileOnce) {
    // Equal sizes, other bytes: before, every replay was compared with every file of its size.
    constexpr int kCount = 40;
    const Scene scene;
    for (int i = 0; i < kCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "held %03d.rec", i);
        scene.WriteInDestination(name, std::string(name) + " in the folder");
    }
    CountingFiles files;
    const OrganizeRequest request{.destination = scene.destination};
    OrganizeDestination destination = *OpenDestination(files, request);
    for (int i = 0; i < kCount; ++i) {
        char bytes[32];
        std::snprintf(bytes, sizeof bytes, "new  %03d.rec in the folder", i);
        const fs::path source = scene.folder.Write("source.rec", bytes);
        const OrganizeStep step = PlaceReplay(files, destination, request, source, bytes, "new.rec");
        ASSERT_EQ(step.outcome, OrganizeOutcome::Placed) << step.message;
    }
    for (const auto& [file, count] : files.reads) {
        // Each held file once for its hash, each new copy once when read back.
        EXPECT_EQ(count, 1) << file;
    }
    EXPECT_EQ(test::EntryNames(scene.destination).size(), 2u * kCount);
}

}  // namespace
}  // namespace tarnwick::integration
