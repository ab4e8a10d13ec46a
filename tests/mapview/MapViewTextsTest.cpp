// The Map View's time label, Command Log sync search, mouse coordinates and layout.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mapview/CommandLogSync.h"
#include "mapview/MapCoordinates.h"
#include "mapview/MapViewLayout.h"
#include "mapview/TimeLabel.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// Tests four pure helpers behind the map view. MakeTimeLabel gives the time text and the second to
// sync to. FindSyncPosition searches a FakeLog through its FindWord callback, with SyncMemory
// carried from call to call. GameCoordinatesAt and CoordinatesText turn a mouse position into map
// coordinates and their text. LayOutMapView places the map side and the controls.
TEST(TimeLabel, CumulativeAndWindows) {
    // Lengths are 100 seconds. A row-1 window at 3 runs from -2 to 8, clamped to 0 to 8, and syncs
    // to its end. At 98 it runs from 93 to 103, clamped to 100. The cumulative case runs from 0 to
    // t and syncs to t.
    struct Case { const char* name; int t; int row; const char* text; int sync; } cases[] = {
        {"cumulative", 75, 0, "00:00:00\r\n00:01:15", 75},
        {"10sec window at 3 starts at 0", 3, 1, "00:00:00\r\n00:00:08", 8},
        {"10sec window near the end ends there", 98, 1, "00:01:33\r\n00:01:40", 100},
        {"10min window", 400, 6, "00:01:40\r\n00:01:40", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeLabel label = MakeTimeLabel(c.t, c.row, 100);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.syncSeconds, c.sync);
    }
}

// A Command Log whose lines start at the given positions with the given times.
struct FakeLog {
    // Maps each line's position to its time text. The map is ordered, so the search finds the
    // smallest matching position at or after the start.
    std::map<long, NarrowText> lines;
    // Every time text asked for, in the order asked.
    std::vector<NarrowText> searched;
    FindWord Finder() {
        return [this](NarrowView text, long start) -> std::optional<long> {
            searched.emplace_back(text);
            for (const auto& [position, time] : lines)
                if (position >= start && time == text) return position;
            return std::nullopt;
        };
    }
};

TEST(CommandLogSync, FindsTheTimeOrFallsBackWhenPaused) {
    // At 70 there is no line. When paused, the search steps back one second at a time to 62 and
    // returns its position. While playing it returns nothing, so the view stays where it is.
    // Second 0 is searched as "00:00:01".
    struct Case { const char* name; int t; bool playing; std::optional<long> expected; } cases[] = {
        {"present", 62, false, 300},
        {"0 searches second 1", 0, false, 10},
        {"absent when paused: latest earlier second", 70, false, 300},
        {"absent while playing: stay", 70, true, std::nullopt},
        {"nothing earlier: position 1", 1, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLog log{{{10, "00:00:01"}, {300, "00:01:02"}}};
        SyncMemory memory;
        EXPECT_EQ(FindSyncPosition(c.t, c.playing, memory, log.Finder()), c.expected);
    }
    FakeLog empty;
    SyncMemory memory;
    // With no lines, the search tries 3, 2 and 1 in turn and then falls back to position 1.
    EXPECT_EQ(FindSyncPosition(3, false, memory, empty.Finder()), 1);
    EXPECT_EQ(empty.searched, (std::vector<NarrowText>{"00:00:03", "00:00:02", "00:00:01"}));
}

TEST(CommandLogSync, PlaybackSearchesOnFromTheLastMatch) {
    FakeLog log{{{10, "00:00:05"}, {50, "00:00:05"}, {90, "00:00:09"}}};
    SyncMemory memory;
    EXPECT_EQ(FindSyncPosition(5, true, memory, log.Finder()), 10);
    // Position 90 is found by searching on from the position of the last match rather than from
    // the top.
    EXPECT_EQ(FindSyncPosition(9, true, memory, log.Finder()), 90);
    // Going back in time searches from the top again.
    EXPECT_EQ(FindSyncPosition(5, true, memory, log.Finder()), 10);
    // The remembered start is the position of the last match, 10, after going back to second 5.
    EXPECT_EQ(memory.searchStart, 10);
}

TEST(MapCoordinates, InverseOfThePixelTransform) {
    const MapExtent extent{512, 256};
    const MapEntry wide{"Wide", 0, 56, 61};
    // With side 225, x runs from 10 to 235 for game x 0 to 512, and y runs from 66 to 179 for game
    // y 256 down to 0, so the y axis is inverted. Doubling the side doubles the scale about the
    // same centre.
    struct Case { const char* name; int x; int y; int side; std::optional<GameCoordinates> expected; } cases[] = {
        {"top-left playable corner reads 0 and H", 10, 66, 225, GameCoordinates{0, 256}},
        {"bottom-right corner", 235, 179, 225, GameCoordinates{512, 0}},
        {"centre, picture scaled twice", 235, 235, 450, GameCoordinates{256, 128}},
        {"over the top margin", 100, 60, 225, std::nullopt},
        {"left of the picture", 9, 100, 225, std::nullopt},
        {"right of the picture", 236, 100, 225, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameCoordinatesAt(c.x, c.y, c.side, extent, wide), c.expected);
    }
    EXPECT_EQ(CoordinatesText(GameCoordinates{12, 345}), "12 , 345");
    EXPECT_EQ(CoordinatesText(std::nullopt), "");
}

TEST(MapViewLayout, SideFollowsTheClientAndControlsFollowTheSide) {
    struct Case { int width; int height; int side; } cases[] = {{604, 481, 429}, {1000, 481, 431}, {604, 900, 429},
                                                                {100, 40, 0}};
    for (const Case& c : cases) {
        const MapViewLayout layout = LayOutMapView(c.width, c.height);
        // The side may come out one pixel under the expected value. A client that is too small
        // gives side 0.
        EXPECT_LE(layout.side, c.side) << c.width << "x" << c.height;
        EXPECT_GE(layout.side, c.side - 1) << c.width << "x" << c.height;
    }
    const MapViewLayout layout = LayOutMapView(700, 500);
    const int s = layout.side;
    const auto rect = [&](int id) {
        for (const PlacedControl& p : layout.controls)
            if (p.id == id) return p.rect;
        return Rect{};
    };
    // Control rects are placed relative to the side s: the trackbar stretches with s, the filters
    // and the label sit to the right of s, and the stop button stays fixed.
    EXPECT_EQ(rect(kTimeTrackbar), (Rect{135, 465, 135 + s - 115, 505}));
    EXPECT_EQ(rect(kStopButton), (Rect{110, 470, 135, 490}));
    EXPECT_EQ(rect(kMapViewPlayerFilter), (Rect{s + 27, 25, s + 152, 225}));
    EXPECT_EQ(rect(kTimeLabel), (Rect{s + 55, 380, s + 145, 420}));
    EXPECT_EQ(layout.controls.size(), 21u);
}

}  // namespace
}  // namespace tarnwick
