// Fields: problem, date, date order, map, match type, length, replay name, then name, faction and
// side of each player. Wide texts are kept as their UTF-16LE bytes so that any name comes back as
// it was.
#include "analysis/ListingCache.h"

#include <limits>
#include <string>

namespace tarnwick {
namespace {

// A row is 7 fields plus 3 for each player. For example, 13 fields hold 2 players, and the
// 16-player limit allows at most 55 fields.
constexpr std::size_t kRowFields = 7;
constexpr std::size_t kPlayerFields = 3;
constexpr std::size_t kMaxPlayers = 16;
// A cached problem is accepted only from 0 up to the value of WriteFailed.
constexpr int kLastProblem = static_cast<int>(ProblemKind::WriteFailed);

// Narrow texts are stored as their raw bytes.
std::string Bytes(NarrowView text) { return std::string(BytesOf(text)); }

std::optional<NarrowText> Narrow(const std::string& field) {
    if (!IsPlainCachedText(field)) return std::nullopt;
    return Windows1252FromBytes(field);
}

// An odd byte count cannot be UTF-16LE. A decoded character below 0x20, or equal to 0x7f, makes
// the field rejected.
std::optional<WideText> Wide(const std::string& field) {
    if (field.size() % 2 != 0) return std::nullopt;
    WideText text = Utf16FromLittleEndianBytes(field);
    for (const char16_t c : text)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    return text;
}

}  // namespace

RowFields ListingCacheFields(const ListedReplay& row) {
    // An empty first field means the row has no problem. Any other value is the problem kind as a
    // number.
    RowFields fields = {row.problem ? std::to_string(static_cast<int>(*row.problem)) : std::string(),
                        Bytes(row.date),
                        std::to_string(row.dateOrder),
                        Bytes(row.map),
                        Bytes(row.matchType),
                        std::to_string(row.lengthSeconds),
                        Utf16LittleEndianBytes(row.replayName)};
    for (const ListedPlayer& player : row.players) {
        fields.push_back(Utf16LittleEndianBytes(player.name));
        fields.push_back(Bytes(player.faction));
        fields.push_back(std::to_string(static_cast<int>(player.side)));
    }
    return fields;
}

std::optional<ListedReplay> ListingFromCacheFields(const std::filesystem::path& file, const RowFields& fields) {
    // Rejects a count of fields that leaves a partial player, or more than 16 players, before any
    // field is read.
    if (fields.size() < kRowFields || (fields.size() - kRowFields) % kPlayerFields != 0 ||
        (fields.size() - kRowFields) / kPlayerFields > kMaxPlayers)
        return std::nullopt;
    ListedReplay row;
    row.file = file;
    if (!fields[0].empty()) {
        // A non-empty problem field must parse within the enum's range, or the whole row is
        // refused.
        const auto problem = ParseCachedNumber(fields[0], 0, kLastProblem);
        if (!problem) return std::nullopt;
        row.problem = static_cast<ProblemKind>(*problem);
    }
    const auto date = Narrow(fields[1]);
    const auto dateOrder = ParseCachedNumber(fields[2], std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max());
    const auto map = Narrow(fields[3]);
    const auto matchType = Narrow(fields[4]);
    const auto length = ParseCachedNumber(fields[5], 0, std::numeric_limits<int>::max());
    const auto replayName = Wide(fields[6]);
    // One field that fails to decode refuses the whole row, so that row is read from its file
    // again.
    if (!date || !dateOrder || !map || !matchType || !length || !replayName) return std::nullopt;
    row.date = *date;
    row.dateOrder = *dateOrder;
    row.map = *map;
    row.matchType = *matchType;
    row.lengthSeconds = static_cast<int>(*length);
    row.replayName = *replayName;
    for (std::size_t i = kRowFields; i < fields.size(); i += kPlayerFields) {
        const auto name = Wide(fields[i]);
        const auto faction = Narrow(fields[i + 1]);
        // The side must lie from 0 up to the value of Side::Axis.
        const auto side = ParseCachedNumber(fields[i + 2], 0, static_cast<int>(Side::Axis));
        if (!name || !faction || !side) return std::nullopt;
        row.players.push_back({*name, *faction, static_cast<Side>(*side)});
    }
    return row;
}

}  // namespace tarnwick
