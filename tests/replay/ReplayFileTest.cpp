// Loading files and the signature test.
#include <gtest/gtest.h>

#include <fstream>

#include "replay/ReplayFile.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

TEST(ReplayFile, SignatureMustBeginWithinTheFirst33Bytes) {
    struct Case { int offset; bool accepted; } cases[] = {{0, true}, {4, true}, {32, true}, {33, false}};
    for (const auto& c : cases) {
        std::string bytes(static_cast<std::size_t>(c.offset), 'x');
        bytes += "COH__REC" + std::string(100, '\0');
        EXPECT_EQ(HasReplaySignature(Replay{bytes}), c.accepted) << c.offset;
    }
    EXPECT_FALSE(HasReplaySignature(Replay{}));
    EXPECT_FALSE(HasReplaySignature(Replay{"COH__RE"}));
}

TEST(ReplayFile, LoadReportsEachOutcomeAndKeepsTheOldReplayWhenUnreadable) {
    test::TempFolder folder;
    const auto replayPath = folder.Write("a.rec", test::ReplayBuilder().Build());
    const auto otherPath = folder.Write("b.rec", test::ReplayBuilder().MatchName("other").Build());
    const auto textPath = folder.Write("c.txt", "hello");
    const auto emptyPath = folder.Write("d.rec", "");

    Replay replay;
    EXPECT_EQ(LoadReplayFile(replayPath, replay), LoadStatus::Loaded);
    const std::string first = replay.bytes;
    EXPECT_EQ(LoadReplayFile(folder.Path() / "missing.rec", replay), LoadStatus::CouldNotOpen);
    EXPECT_EQ(LoadReplayFile(folder.Path(), replay), LoadStatus::CouldNotOpen);  // a folder
    EXPECT_EQ(replay.bytes, first);
    EXPECT_EQ(LoadReplayFile(otherPath, replay), LoadStatus::Loaded);
    EXPECT_EQ(replay.bytes, test::ReplayBuilder().MatchName("other").Build());  // replaced whole
    EXPECT_EQ(LoadReplayFile(textPath, replay), LoadStatus::NotAReplay);
    EXPECT_EQ(replay.bytes, "hello");  // the rejected file is held
    EXPECT_EQ(LoadReplayFile(emptyPath, replay), LoadStatus::NotAReplay);

    EXPECT_STREQ(LoadStatusMessage(LoadStatus::CouldNotOpen), "Could not open file.");
    EXPECT_STREQ(LoadStatusMessage(LoadStatus::NotAReplay), "Selected file is not a Company of Heroes replay.");
}

}  // namespace
}  // namespace tarnwick
