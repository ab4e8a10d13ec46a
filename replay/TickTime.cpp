// Tick time. Current replays keep ticks as records (type, size, body), which we index once; the
// marker search of older replays stays as it was for them and for anything past a broken record.
#include "replay/TickTime.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr Pos kChunkyHeadSize = 36;
constexpr Pos kChunkHeadSize = 28;

bool IsChunkTag(const Replay& replay, Pos p) {
    const std::string tag = Slice(replay, p, 4);
    return tag == "FOLD" || tag == "DATA";
}

// The record sequence starts right after the top-level chunks of the second chunk file.
Pos RecordStreamStart(const Replay& replay) {
    const Pos first = Find(replay, "Relic Chunky", 0);
    const Pos second = first == kNotFound ? kNotFound : Find(replay, "Relic Chunky", first + 1);
    if (second == kNotFound) return kNotFound;
    std::int64_t p = std::int64_t{second} + kChunkyHeadSize;
    while (p + kChunkHeadSize <= Size(replay) && IsChunkTag(replay, static_cast<Pos>(p))) {
        const Pos head = static_cast<Pos>(p);
        p += kChunkHeadSize + std::int64_t{U32(replay, head + 16)} + U32(replay, head + 12);
    }
    return p <= Size(replay) ? static_cast<Pos>(p) : kNotFound;
}

int SecondsOfTicks(std::uint32_t ticks) {
    const std::uint32_t seconds = ticks / 8;
    return seconds == 0 ? 1 : static_cast<int>(std::min<std::uint32_t>(seconds, INT32_MAX));
}

bool IsAcceptedMarker(const Replay& replay, Pos i, Pos k) {
    return (Byte(replay, k + 5) != 0 || Byte(replay, k + 6) != 0) && Byte(replay, k + 7) == 0 &&
           Byte(replay, k + 8) == 0 && Byte(replay, i - 1) != 0;
}

// One forward pass instead of a backward search per position: a backward search that skips
// rejected markers would otherwise cross the whole file again for every command of a replay
// with few good markers.
MarkerIndex BuildMarkerIndex(const Replay& replay, std::string_view marker, bool tickOneByteEarlier) {
    MarkerIndex index;
    for (Pos i = Find(replay, marker, 0); i != kNotFound; i = Find(replay, marker, i + 1)) {
        const Pos k = tickOneByteEarlier ? i - 1 : i;
        if (!IsAcceptedMarker(replay, i, k)) continue;
        index.starts.push_back(i);
        index.seconds.push_back(SecondsOfTicks(U24(replay, k + 5)));
    }
    return index;
}

// The last of the sorted starts that lies before the position (or at it, when `atCounts`), or
// -1. Callers walk forward, so the remembered answer and the one after it are tried first.
std::ptrdiff_t LastStartFor(const std::vector<Pos>& starts, Pos position, bool atCounts, std::size_t& hint) {
    const auto counts = [&](std::size_t i) { return atCounts ? starts[i] <= position : starts[i] < position; };
    const std::size_t n = starts.size();
    for (std::size_t i = hint; i < n && i <= hint + 1; ++i)
        if (counts(i) && (i + 1 == n || !counts(i + 1))) return static_cast<std::ptrdiff_t>(hint = i);
    const auto after = atCounts ? std::upper_bound(starts.begin(), starts.end(), position)
                                : std::lower_bound(starts.begin(), starts.end(), position);
    if (after == starts.begin()) return -1;
    hint = static_cast<std::size_t>(after - starts.begin()) - 1;
    return static_cast<std::ptrdiff_t>(hint);
}

}  // namespace

TickIndex BuildTickIndex(const Replay& replay) {
    TickIndex index;
    if (Byte(replay, 0) < 7) return index;
    const Pos start = RecordStreamStart(replay);
    if (start == kNotFound) return index;
    std::int64_t p = start;
    const std::int64_t size = Size(replay);
    while (p + 8 <= size) {
        const Pos head = static_cast<Pos>(p);
        const std::uint32_t type = U32(replay, head);
        const std::int64_t next = p + 8 + U32(replay, head + 4);
        if (type > 1 || next > size) break;
        if (type == 0) {
            index.starts.push_back(head);
            index.ticks.push_back(U32(replay, head + 8));
        }
        p = next;
    }
    index.walkedUntil = static_cast<Pos>(p >= size ? size + 1 : p);  // a complete walk covers the end too
    return index;
}

std::string_view TickMarker(VersionBand band) {
    using namespace std::string_view_literals;
    return band <= 2 ? "\0\0\0\x80"sv : "\0\0\0\x20"sv;
}

TickClock MakeTickClock(const Replay& replay, VersionBand band) {
    TickClock clock{TickMarker(band), band >= 7 && band <= 9, BuildTickIndex(replay), {}};
    if (clock.index.walkedUntil <= Size(replay))
        clock.markers = BuildMarkerIndex(replay, clock.marker, clock.tickOneByteEarlier);
    return clock;
}

Pos WholeRecordsEnd(const Replay& replay, const TickClock& clock) {
    const bool brokenOff = !clock.index.starts.empty() && clock.index.walkedUntil <= Size(replay);
    return brokenOff ? clock.index.walkedUntil : Size(replay);
}

int TickTimeSeconds(const Replay& replay, const TickClock& clock, Pos position) {
    TickCursor cursor;
    return TickTimeSeconds(replay, clock, position, cursor);
}

int TickTimeSeconds(const Replay& /*replay*/, const TickClock& clock, Pos position, TickCursor& cursor) {
    const TickIndex& index = clock.index;
    if (index.starts.empty() || position >= index.walkedUntil) {
        // The time of the nearest acceptable marker that starts before the position.
        const std::ptrdiff_t m = LastStartFor(clock.markers.starts, position, false, cursor.marker);
        return m < 0 ? 1 : clock.markers.seconds[static_cast<std::size_t>(m)];
    }
    const std::ptrdiff_t t = LastStartFor(index.starts, position, true, cursor.tick);
    return t < 0 ? 1 : SecondsOfTicks(index.ticks[static_cast<std::size_t>(t)]);
}

}  // namespace tarnwick
