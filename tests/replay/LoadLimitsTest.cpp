// Loading refuses what is no replay file before reading it: FIFOs and devices (which would block
// or never end) and files past the size limit, also one that grows while it is read.
#include "replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSmallLimit = 100;

std::string SignedBytes(std::size_t size) {
    std::string bytes = std::string(4, '\x08') + "COH__REC";
    bytes.resize(size, 'r');
    return bytes;
}

struct LoadCase {
    const char* name;
    fs::path (*prepare)(const test::TempFolder& folder);  // empty path: not available here, skipped
    std::uintmax_t maxBytes;
    std::optional<ProblemKind> failure;  // nothing: loaded
};

const LoadCase kLoadCases[] = {
    {"FIFO without a writer",
     [](const test::TempFolder& f) {
         const fs::path path = f.Path() / "fifo.rec";
         return mkfifo(path.c_str(), 0600) == 0 ? path : fs::path{};
     },
     kMaxReplayBytes, ProblemKind::NotRegularFile},
    {"endless device", [](const test::TempFolder&) { return fs::exists("/dev/zero") ? fs::path("/dev/zero") : fs::path{}; },
     kMaxReplayBytes, ProblemKind::NotRegularFile},
    {"sparse file past the limit",
     [](const test::TempFolder& f) {
         const fs::path path = f.Write("sparse.rec", SignedBytes(16));
         fs::resize_file(path, kMaxReplayBytes + 1);
         return path;
     },
     kMaxReplayBytes, ProblemKind::TooLarge},
    {"one byte past the limit", [](const test::TempFolder& f) { return f.Write("big.rec", SignedBytes(kSmallLimit + 1)); },
     kSmallLimit, ProblemKind::TooLarge},
    {"exactly the limit", [](const test::TempFolder& f) { return f.Write("fits.rec", SignedBytes(kSmallLimit)); },
     kSmallLimit, std::nullopt},
    // Its size reads as 0 up front, but its content keeps coming, as from a file another
    // program is still writing: the limit must hold while reading, too.
    {"grows while read",
     [](const test::TempFolder&) {
         return fs::exists("/proc/self/smaps") ? fs::path("/proc/self/smaps") : fs::path{};
     },
     kSmallLimit, ProblemKind::TooLarge},
};

TEST(LoadLimits, RefusesSpecialAndOversizedFiles) {
    for (const LoadCase& c : kLoadCases) {
        const test::TempFolder folder;
        const fs::path path = c.prepare(folder);
        if (path.empty()) {
            ADD_FAILURE() << c.name << ": could not be made here";
            continue;
        }
        const Result<Replay> loaded = LoadReplayFile(path, c.maxBytes);
        EXPECT_EQ(loaded.Ok(), !c.failure.has_value()) << c.name;
        if (!loaded && c.failure) {
            EXPECT_EQ(loaded.Failure().kind, *c.failure) << c.name;
            EXPECT_EQ(loaded.Failure().message, "Could not open file.") << c.name;
        }
    }
}

TEST(LoadLimits, ReasonsNameWhatWasRefused) {
    EXPECT_STREQ(LoadProblemReason(ProblemKind::NotRegularFile), "not a regular file");
    EXPECT_STREQ(LoadProblemReason(ProblemKind::TooLarge), "too large: a replay has at most 256 MB");
    EXPECT_STREQ(LoadProblemReason(ProblemKind::CouldNotOpen), "");
}

}  // namespace
}  // namespace tarnwick
