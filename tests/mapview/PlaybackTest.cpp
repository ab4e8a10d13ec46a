// The Map View Player's playback: buttons, speeds, the end of the match and the trackbar.
#include <gtest/gtest.h>

#include <vector>

#include "mapview/Playback.h"

namespace tarnwick {
namespace {

// Collects each time Tick shows, in order, until Tick gives no value, which these tests take as
// playback having paused; on an already paused playback the result is empty.
std::vector<int> TicksUntilPaused(Playback& playback) {
    std::vector<int> shown;
    while (const auto t = Tick(playback)) shown.push_back(*t);
    return shown;
}

TEST(Playback, OpensPausedAtTheEndWithPlayEnabled) {
    const Playback playback = OpenPlayback(100);
    EXPECT_EQ(playback.timeSeconds, 100);
    EXPECT_FALSE(playback.playing);
    // Going by the cases below, the first three flags follow the three speeds and go false for the
    // speed now playing, the fourth goes false once paused and the fifth once stopped at 0.
    EXPECT_EQ(playback.buttons, (PlayButtons{true, true, true, false, true}));
    Playback paused = playback;
    EXPECT_EQ(Tick(paused), std::nullopt);
}

TEST(Playback, ButtonsAndSpeeds) {
    // restarts is what Play returns: true only when play is pressed at the end, which sends the
    // time back to 0; elsewhere the time stays at startAt.
    struct Case { const char* name; int step; int startAt; bool restarts; int timeAfter; PlayButtons buttons; } cases[] = {
        {"> at the end starts again from 0", kNormalStep, 100, true, 0, {false, true, true, true, true}},
        {"> elsewhere goes on", kNormalStep, 40, false, 40, {false, true, true, true, true}},
        {">> at the end starts again from 0", kFastStep, 100, true, 0, {true, false, true, true, true}},
        {">>> at the end starts again from 0", kFastestStep, 100, true, 0, {true, true, false, true, true}},
        {">>> goes on", kFastestStep, 40, false, 40, {true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Playback playback = OpenPlayback(100);
        // Moving to 100 keeps the opened state at the end, so the restart rule is exercised for
        // that case.
        MoveTo(playback, c.startAt);
        EXPECT_EQ(Play(playback, c.step), c.restarts);
        EXPECT_EQ(playback.timeSeconds, c.timeAfter);
        EXPECT_EQ(playback.step, c.step);
        EXPECT_TRUE(playback.playing);
        EXPECT_EQ(playback.buttons, c.buttons);
    }
}

// Stop first puts the time at 0, so Play does not restart here.
TEST(Playback, StepThreeStopsAtTheEndWithoutShowingIt) {
    Playback playback = OpenPlayback(100);
    Stop(playback);
    Play(playback, kFastStep);
    const std::vector<int> shown = TicksUntilPaused(playback);
    // With step 3 from 0 the times shown are 0, 3, ..., 99, which is 34 values; the next step
    // would pass 100, so playback pauses at 100 without showing it.
    ASSERT_EQ(shown.size(), 34u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 99);
    EXPECT_EQ(playback.timeSeconds, 100);
    EXPECT_FALSE(playback.playing);
    EXPECT_EQ(playback.buttons, (PlayButtons{true, true, true, false, true}));
}

// Here Play is pressed straight after opening at the end, so it restarts from 0 and plays the
// whole match.
TEST(Playback, FastAndFastestAtTheEndPlayTheWholeMatchAgain) {
    for (const int step : {kFastStep, kFastestStep}) {
        Playback playback = OpenPlayback(100);
        Play(playback, step);
        const std::vector<int> shown = TicksUntilPaused(playback);
        ASSERT_FALSE(shown.empty()) << step;
        EXPECT_EQ(shown.front(), 0) << step;
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(100 / step + 1)) << step;  // the end itself shows when a step lands on it
    }
}

TEST(Playback, PauseStopAndTrackbar) {
    Playback playback = OpenPlayback(100);
    Play(playback, kFastestStep);
    // Pausing keeps the time and gives the same buttons as a freshly opened playback.
    Pause(playback);
    EXPECT_FALSE(playback.playing);
    EXPECT_EQ(playback.buttons, (PlayButtons{true, true, true, false, true}));
    Stop(playback);
    EXPECT_EQ(playback.timeSeconds, 0);
    EXPECT_EQ(playback.buttons, (PlayButtons{true, true, true, true, false}));
    // After a stop, moving the thumb makes play and stop pressable again.
    MoveTo(playback, 30);
    EXPECT_EQ(playback.timeSeconds, 30);
    EXPECT_EQ(playback.buttons, (PlayButtons{true, true, true, false, true}));
    // Dragging during playback goes on playing from there.
    Play(playback, kNormalStep);
    // A move while playing keeps playing, and the next Tick shows the moved-to time itself rather
    // than a step past it.
    MoveTo(playback, 70);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(Tick(playback), 70);
}

}  // namespace
}  // namespace tarnwick
