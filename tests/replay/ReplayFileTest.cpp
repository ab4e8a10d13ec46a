// Loading files and the signature test.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "replay/ReplayFile.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

// The signature must start at one of offsets 0 to 32. At offset 33 it is refused. An empty replay
// and a signature cut one byte short are refused too.
TEST(ReplayFile, SignatureMustBeginWithinTheFirst33Bytes) {
    struct Case { int offset; bool accepted; } cases[] = {{0, true}, {4, true}, {32, true}, {33, false}};
    for (const auto& c : cases) {
        std::string bytes(static_cast<std::size_t>(c.offset), 'x');
        // The signature is followed by 100 zero bytes, so only its offset varies between cases.
        bytes += "COH__REC" + std::string(100, '\0');
        EXPECT_EQ(HasReplaySignature(Replay{bytes}), c.accepted) << c.offset;
    }
    EXPECT_FALSE(HasReplaySignature(Replay{}));
    EXPECT_FALSE(HasReplaySignature(Replay{"COH__RE"}));
}

// The kind of a failed load; nothing for a loaded replay.
std::optional<ProblemKind> FailureOf(const Result<Replay>& loaded) {
    // Result tests true when the load succeeded. Failure() is read only after that check.
    if (loaded) return std::nullopt;
    return loaded.Failure().kind;
}

TEST(ReplayFile, LoadReportsEachOutcome) {
    // TempFolder provides the folder that all the written test files go into.
    test::TempFolder folder;
    const auto replayPath = folder.Write("a.rec", test::ReplayBuilder().Build());
    const auto otherPath = folder.Write("b.rec", test::ReplayBuilder().MatchName("other").Build());
    const auto textPath = folder.Write("c.txt", "hello");
    const auto emptyPath = folder.Write("d.rec", "");

    const Result<Replay> first = LoadReplayFile(replayPath);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes, test::ReplayBuilder().Build());
    // A missing file and a folder both give CouldNotOpen.
    EXPECT_EQ(FailureOf(LoadReplayFile(folder.Path() / "missing.rec")), ProblemKind::CouldNotOpen);
    EXPECT_EQ(FailureOf(LoadReplayFile(folder.Path())), ProblemKind::CouldNotOpen);  // a folder
    const Result<Replay> other = LoadReplayFile(otherPath);
    ASSERT_TRUE(other);
    // The loaded bytes equal the built file exactly, so the whole file was read and not just a
    // prefix.
    EXPECT_EQ(other->bytes, test::ReplayBuilder().MatchName("other").Build());  // read whole
    // A text file and an empty file both open, but both are refused as NotAReplay.
    EXPECT_EQ(FailureOf(LoadReplayFile(textPath)), ProblemKind::NotAReplay);
    EXPECT_EQ(FailureOf(LoadReplayFile(emptyPath)), ProblemKind::NotAReplay);

    // A failure's message is the same text that LoadProblemText returns for its kind.
    EXPECT_EQ(LoadReplayFile(folder.Path()).Failure().message, "Could not open file.");
    EXPECT_EQ(LoadReplayFile(textPath).Failure().message, "Selected file is not a Company of Heroes replay.");
    EXPECT_STREQ(LoadProblemText(ProblemKind::CouldNotOpen), "Could not open file.");
    EXPECT_STREQ(LoadProblemText(ProblemKind::NotAReplay), "Selected file is not a Company of Heroes replay.");
}

}  // namespace
}  // namespace tarnwick
