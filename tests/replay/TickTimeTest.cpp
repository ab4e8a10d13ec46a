// Tick time: the marker search of older replays and the tick records of current ones.
#include <gtest/gtest.h>

#include "replay/ReplayFile.h"
#include "replay/TickTime.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::LE32;

// An old-style marker with its tick number at k + 5 (k = marker position, or one byte earlier).
std::string MarkerWithTick(std::string_view marker, bool oneByteEarlier, std::uint16_t tick) {
    std::string bytes = "\x01";  // the byte before the marker must be non-zero
    bytes += marker;
    std::string after = std::string(oneByteEarlier ? 0 : 1, '\x09') + test::LE16(tick) + std::string(2, '\0');
    return bytes + after + "pad";
}

TEST(TickTime, MarkerSearchPerBand) {
    struct Case { VersionBand band; std::uint16_t tick; int seconds; } cases[] = {
        {0, 80, 10}, {2, 800, 100}, {3, 16, 2}, {6, 7, 1}, {7, 80, 10}, {9, 4000, 500},
    };
    for (const auto& c : cases) {
        const bool earlier = c.band >= 7;
        const Replay r{std::string("hdr") + MarkerWithTick(TickMarker(c.band), earlier, c.tick) + "command"};
        const TickClock clock = MakeTickClock(r, c.band);
        EXPECT_EQ(TickTimeSeconds(r, clock, Size(r) - 1), c.seconds) << int(c.band);
        EXPECT_EQ(TickTimeSeconds(r, clock, 2), 1) << "before the first marker";
        // Read with the other band group's framing, the tick lands elsewhere or is rejected.
        const TickClock other = MakeTickClock(r, earlier ? 3 : 8);
        EXPECT_NE(TickTimeSeconds(r, other, Size(r) - 1), c.seconds) << int(c.band);
    }
}

TEST(TickTime, RejectedMarkersAreSkippedAndTheSearchNeverWraps) {
    const std::string_view marker = TickMarker(3);
    // A marker whose tick bytes are zero is rejected; the earlier good one counts.
    const Replay r{"x" + MarkerWithTick(marker, false, 160) + "\x01" + std::string(marker) + std::string(8, '\0') + "cmd"};
    EXPECT_EQ(TickTimeSeconds(r, MakeTickClock(r, 3), Size(r) - 1), 20);
    // A marker at the very start, rejected, with the one-byte-earlier framing: no wrap to the end.
    const Replay start{std::string(marker) + std::string(12, '\0') + MarkerWithTick(marker, true, 0)};
    EXPECT_EQ(TickTimeSeconds(start, MakeTickClock(start, 9), Size(start)), 1);
}

// Two chunk files and a record sequence after them, as file version 7+ replays have.
std::string RecordReplay(const std::string& records) {
    const std::string chunkyHead = std::string("Relic Chunky\r\n\x1a\0", 16) + LE32(3) + LE32(1) + LE32(36) + LE32(28) + LE32(1);
    const std::string chunk = "DATADATA" + LE32(1) + LE32(4) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0) + LE32(99);
    return LE32(8) + "COH__REC" + std::string(20, '\0') + chunkyHead + chunk + chunkyHead + chunk + records;
}

std::string TickRecord(std::uint32_t tick, const std::string& body = "") {
    return LE32(0) + LE32(static_cast<std::uint32_t>(8 + body.size())) + LE32(tick) + LE32(0) + body;
}

TEST(TickTime, TickRecordsOfCurrentReplaysAreIndexed) {
    const std::string records = TickRecord(7, "aa") + TickRecord(80, "bb") + LE32(1) + LE32(3) + "msg" + TickRecord(161, "cc");
    const Replay r{RecordReplay(records)};
    const TickClock clock = MakeTickClock(r, 9);
    ASSERT_EQ(clock.index.ticks, (std::vector<std::uint32_t>{7, 80, 161}));
    const auto at = [&](const char* body) { return TickTimeSeconds(r, clock, Find(r, body, 0)); };
    EXPECT_EQ(at("aa"), 1);
    EXPECT_EQ(at("bb"), 10);
    EXPECT_EQ(at("msg"), 10);
    EXPECT_EQ(at("cc"), 20);
    EXPECT_EQ(TickTimeSeconds(r, clock, 10), 1);  // in the header

    // Older file versions keep the marker rule, even with the same bytes.
    std::string old = r.bytes;
    old[0] = 6;
    EXPECT_TRUE(BuildTickIndex(Replay{old}).starts.empty());
}

TEST(TickTime, ABrokenRecordEndsTheIndexAndTheMarkerRuleTakesOver) {
    const std::string marker(TickMarker(9));
    const std::string records = TickRecord(80, "aa") + LE32(7) + LE32(0) + MarkerWithTick(marker, true, 400) + "late";
    const Replay r{RecordReplay(records)};
    const TickClock clock = MakeTickClock(r, 9);
    EXPECT_EQ(clock.index.ticks.size(), 1u);
    EXPECT_EQ(TickTimeSeconds(r, clock, Find(r, "aa", 0)), 10);
    EXPECT_EQ(TickTimeSeconds(r, clock, Find(r, "late", 0)), 50);
    // A size that runs past the end breaks the walk too.
    EXPECT_EQ(BuildTickIndex(Replay{RecordReplay(TickRecord(8) + LE32(0) + LE32(1000))}).ticks.size(), 1u);
}

// A cursor only speeds lookups up: in any order of positions it gives what a fresh lookup gives,
// for tick records and, past a broken record, for markers (at, just before and just after each).
TEST(TickTime, ACursorAnswersAsAFreshLookupInAnyOrder) {
    const std::string marker(TickMarker(9));
    const std::string records = TickRecord(7, "aa") + TickRecord(80, "bb") + TickRecord(161, "cc") + LE32(7) +
                                LE32(0) + MarkerWithTick(marker, true, 400) + "mid" +
                                MarkerWithTick(marker, true, 800) + "late";
    const Replay r{RecordReplay(records)};
    const TickClock clock = MakeTickClock(r, 9);
    ASSERT_FALSE(clock.index.starts.empty());
    ASSERT_EQ(clock.markers.starts.size(), 2u);
    std::vector<Pos> forwards;
    for (Pos p = -1; p <= Size(r); ++p) forwards.push_back(p);
    std::vector<Pos> jumping;
    for (std::size_t i = 0; i < forwards.size(); ++i) jumping.push_back(forwards[(i * 37) % forwards.size()]);
    for (const std::vector<Pos>* order : {&forwards, &jumping}) {
        TickCursor cursor;
        for (const Pos p : *order) EXPECT_EQ(TickTimeSeconds(r, clock, p, cursor), TickTimeSeconds(r, clock, p)) << p;
    }
}

// Found by fuzzing: a replay full of markers that are all rejected made every lookup search back
// to the start of the file. The answer must still be time 1 everywhere, and come at once.
TEST(TickTime, ManyRejectedMarkersDoNotMakeLookupsQuadratic) {
    std::string bytes = "\x01";
    for (int i = 0; i < 400000; ++i) bytes += std::string("\0\0\0\x20\0", 5);  // tick bytes 0: rejected
    const Replay r{bytes};
    const TickClock clock = MakeTickClock(r, 3);
    long long sum = 0;
    for (Pos p = 0; p < Size(r); p += 50) sum += TickTimeSeconds(r, clock, p);
    EXPECT_EQ(sum, (Size(r) + 49) / 50);
}

TEST(TickTime, BuilderRecordStreamIsIndexed) {
    const Replay r{test::ReplayBuilder()
                       .SecondChunkFile()
                       .Body(test::TickRecord(16, "first") + test::TickRecord(17, "") + test::TickRecord(800, "late"))
                       .Build()};
    const TickClock clock = MakeTickClock(r, 9);
    EXPECT_EQ(clock.index.ticks, (std::vector<std::uint32_t>{16, 17, 800}));
    EXPECT_EQ(TickTimeSeconds(r, clock, Find(r, "late", 0)), 100);
}

TEST(TickTime, RealReplaysEndNearTheirGameLength) {
    int present = 0;
    for (const char* file : test::kRealReplayFiles) {
        const auto path = test::RealReplayPath(file);
        if (path.empty()) continue;
        ++present;
        Result<Replay> loadedR = LoadReplayFile(path);
        ASSERT_TRUE(loadedR);
        Replay r = std::move(loadedR).Value();
        const TickClock clock = MakeTickClock(r, 9);
        EXPECT_EQ(clock.index.walkedUntil, Size(r) + 1) << file;  // the whole stream walks cleanly
        const int lengthSeconds = static_cast<int>(U24(r, Find(r, "DATADATA", 0) + 28) / 8);
        EXPECT_NEAR(TickTimeSeconds(r, clock, Size(r) - 1), lengthSeconds, 1) << file;
    }
    if (present == 0) GTEST_SKIP() << "no real replays present";
}

}  // namespace
}  // namespace tarnwick
