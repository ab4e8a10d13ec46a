// Reading the replay's map file name and playable size.
#include "replay/MapReader.h"

#include <cstdint>
#include <optional>

namespace tarnwick {
namespace {

constexpr int kMaxMapDimension = 2048;
constexpr int kFallbackMapDimension = 256;

// Where the map path ends (exclusive). `prefixed` when a 32-bit length before the text
// gave its end (the game's layout); otherwise it runs to the first 0 byte.
struct MapPathSpan {
    Pos folderHit = kNotFound;  // the "mp\" within the path
    std::int64_t end = 0;
    bool prefixed = false;
};

// The path runs through a folder "mp" (the game's maps) or "MP" (custom maps stored as
// "Scenarios\MP\NAME"). The current game stores it as a length-prefixed string followed by
// 4 (game maps) or 16 (custom maps) non-zero hash bytes, so the first 0 byte is no end marker
// there. Older replays are taken to end the path with a 0 byte.
std::optional<MapPathSpan> FindMapPath(const Replay& replay) {
    MapPathSpan span;
    span.folderHit = Find(replay, "mp\\", 0);
    if (span.folderHit == kNotFound) span.folderHit = Find(replay, "MP\\", 0);
    if (span.folderHit == kNotFound) return std::nullopt;
    const Pos zero = Find(replay, std::string_view("\0", 1), span.folderHit);
    span.end = zero == kNotFound ? Size(replay) : zero;
    // Walk back over the path's text to its length field: the text holds no 0 byte, while the
    // length field's high byte is 0, so the walk ends there at the latest.
    for (std::int64_t start = span.folderHit; start >= 4; --start) {
        const std::int64_t end = start + U32(replay, static_cast<Pos>(start - 4));
        if (end >= span.folderHit + 3 && end <= span.end) {
            span.end = end;
            span.prefixed = true;
            break;
        }
        if (Byte(replay, static_cast<Pos>(start - 1)) == 0) break;
    }
    return span;
}

// A signed 16-bit value; a read that does not lie wholly inside the replay gives 0.
int ReadDimension(const Replay& replay, std::int64_t p) {
    if (p < 0 || p + 2 > Size(replay)) return 0;
    return static_cast<std::int16_t>(U16(replay, static_cast<Pos>(p)));
}

bool InRange(int value) { return value >= 1 && value <= kMaxMapDimension; }
bool InRange(const MapExtent& extent) { return InRange(extent.width) && InRange(extent.height); }

// Width at q, height at q + 4.
MapExtent ReadExtentAt(const Replay& replay, std::int64_t q) {
    return {ReadDimension(replay, q), ReadDimension(replay, q + 4)};
}

// The scenario description (DATASDSC) keeps the size right after the map's texts: the path,
// 16 hash bytes, a 32-bit word (2 in every replay seen), three UTF-16 texts each after its
// 32-bit length (name, second name, description), the player count, then width and height as
// 32-bit words. Custom maps have plain-text descriptions, which defeats the "$" position.
std::optional<MapExtent> ReadDescribedExtent(const Replay& replay) {
    const std::optional<MapPathSpan> path = FindMapPath(replay);
    if (!path || !path->prefixed) return std::nullopt;
    const Pos folderInfo = Find(replay, "FOLDINFO", 0);
    const std::int64_t limit = folderInfo == kNotFound ? Size(replay) : folderInfo;
    std::int64_t p = path->end + 16 + 4;
    for (int text = 0; text < 3; ++text) {
        if (p + 4 > limit) return std::nullopt;
        p += 4 + 2 * static_cast<std::int64_t>(U32(replay, static_cast<Pos>(p)));
    }
    p += 4;
    if (p + 8 > limit) return std::nullopt;
    return ReadExtentAt(replay, p);
}

}  // namespace

NarrowText FindMapInternalName(const Replay& replay) {
    const std::optional<MapPathSpan> path = FindMapPath(replay);
    if (!path) return {};
    std::int64_t end = path->end;
    const Pos lastBackslash = RFind(replay, "\\", static_cast<Pos>(end - 1));
    if (lastBackslash == kNotFound || lastBackslash >= end) return {};
    // Drop an extension ".xxx"; a name without one is kept whole.
    if (end - 4 > lastBackslash && Byte(replay, static_cast<Pos>(end - 4)) == '.') end -= 4;
    return Windows1252FromBytes(Slice(replay, lastBackslash + 1, static_cast<Pos>(end - lastBackslash - 1)));
}

MapExtent ReadMapExtent(const Replay& replay, VersionBand band) {
    const Pos folderInfo = Find(replay, "FOLDINFO", 0);
    const MapExtent first = ReadExtentAt(replay, static_cast<std::int64_t>(RFind(replay, "$", folderInfo)) + 16);
    if (InRange(first)) return first;

    std::int64_t q = static_cast<std::int64_t>(folderInfo) - (band <= 2 ? 21 : 33);
    if (const Pos hit = Find(replay, "menumouseover", 0); hit != kNotFound) q = hit - 15;
    if (const Pos hit = Find(replay, "sound/", 0); hit != kNotFound) q = hit - 12;
    const MapExtent second = ReadExtentAt(replay, q);
    if (InRange(second)) return second;

    if (const std::optional<MapExtent> described = ReadDescribedExtent(replay); described && InRange(*described)) {
        return *described;
    }
    return {InRange(second.width) ? second.width : kFallbackMapDimension,
            InRange(second.height) ? second.height : kFallbackMapDimension};
}

}  // namespace tarnwick
