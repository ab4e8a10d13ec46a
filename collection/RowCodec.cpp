// Fields: problem, bytes, the match's facts in the row's order, the leavings, the cut, lag
// warnings, the game settings (victory points, resources), how an ambiguous date was read, then
// nine fields per player. Narrow texts keep their Windows-1252 bytes and wide texts their UTF-16LE
// bytes, so that every name comes back exactly as it was read.
#include "collection/RowCodec.h"

#include <limits>

#include "version/TarnwickVersion.h"

namespace tarnwick::collection {
namespace {

// This is the count of fields RowCacheFields writes before the players, and it must match the
// reads in RowFromCacheFields one for one. The layout is named only by the "rows 2" in
// RowCacheKind, and caches of another kind are ignored.
constexpr std::size_t kRowFields = 25;
constexpr std::size_t kPlayerFields = 9;
constexpr std::size_t kMaxPlayers = 16;
constexpr long long kMaxInt = std::numeric_limits<int>::max();
constexpr long long kMaxInt64 = std::numeric_limits<long long>::max();
constexpr long long kMinInt64 = std::numeric_limits<long long>::min();

std::string Number(long long value) { return std::to_string(value); }
std::string Bytes(NarrowView text) { return std::string(BytesOf(text)); }

// "index:seconds" of each leaving, separated by spaces.
std::string LeavingsField(const std::vector<PlayerLeaving>& leavings) {
    std::string text;
    for (const PlayerLeaving& leaving : leavings)
        text += (text.empty() ? "" : " ") + Number(leaving.playerIndex) + ":" + Number(leaving.seconds);
    return text;
}

// Reads the fields in order; any field that does not fit leaves `ok` false.
class FieldReader {
public:
    explicit FieldReader(const RowFields& fields) : fields_(fields) {}

    NarrowText Narrow() {
        const std::string& field = Next();
        // A control character cannot come from a narrow name, so it marks the field as foreign.
        // The bytes are then taken as Windows-1252.
        if (!IsPlainCachedText(field)) ok = false;
        return Windows1252FromBytes(field);
    }
    WideText Wide() {
        const std::string& field = Next();
        // An odd byte count cannot be UTF-16LE.
        if (field.size() % 2 != 0) ok = false;
        return Utf16FromLittleEndianBytes(field);
    }
    long long Integer(long long low, long long high) {
        const auto value = ParseCachedNumber(Next(), low, high);
        if (!value) ok = false;
        // On failure it returns `low`, which the caller stores; the row is discarded later because
        // `ok` is false.
        return value.value_or(low);
    }
    bool Flag() { return Integer(0, 1) == 1; }
    std::optional<long long> OptionalInteger(long long low, long long high) {
        // An empty field means the value is absent. Any other text must parse within the bounds.
        if (fields_[at_].empty()) {
            ++at_;
            return std::nullopt;
        }
        return Integer(low, high);
    }
    // Each item is "index:seconds" with the index below playerCount. With no players the upper
    // bound is -1, so any leaving fails. An item with no colon, or the empty item left by a double
    // space, fails and stops the loop.
    std::vector<PlayerLeaving> Leavings(std::size_t playerCount) {
        std::vector<PlayerLeaving> leavings;
        std::string_view text = Next();
        while (!text.empty() && ok) {
            const std::size_t space = text.find(' ');
            const std::string_view item = text.substr(0, space);
            text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
            const std::size_t colon = item.find(':');
            const auto index = ParseCachedNumber(item.substr(0, colon), 0, static_cast<long long>(playerCount) - 1);
            const auto seconds =
                colon == std::string_view::npos ? std::nullopt : ParseCachedNumber(item.substr(colon + 1), 0, kMaxInt);
            if (!index || !seconds) ok = false;
            else leavings.push_back({static_cast<int>(*index), static_cast<int>(*seconds)});
        }
        return leavings;
    }
    bool AtEnd() const { return at_ >= fields_.size(); }

    bool ok = true;

private:
    const std::string& Next() { return fields_[at_++]; }

    const RowFields& fields_;
    std::size_t at_ = 0;
};

}  // namespace

// The kind joins the program version, the forced band or "auto", and the game data file's size and
// write time, or "none" when that file is not given or cannot be read. A change in any of these
// gives a new kind, so Parse ignores the old cache and the rows are read afresh.
std::string RowCacheKind(const RowReading& reading, const std::filesystem::path& dataFile) {
    const std::optional<RowCacheKey> dataKey = dataFile.empty() ? std::nullopt : CurrentRowCacheKey(dataFile);
    std::string kind = "rows 2 tarnwick " TARNWICK_VERSION " band ";
    kind += reading.band ? Number(*reading.band) : "auto";
    kind += " data ";
    kind += dataKey ? Number(static_cast<long long>(dataKey->size)) + ":" + Number(dataKey->modified) : "none";
    return kind;
}

bool IsCacheableRow(const ReplayRow& row) {
    // Only rows with no problem, or NotAReplay or TooLarge, are cached. Any other problem kind is
    // not stored, so that file is read again next run.
    return !row.problem || *row.problem == ProblemKind::NotAReplay || *row.problem == ProblemKind::TooLarge;
}

RowFields RowCacheFields(const ReplayRow& row) {
    // The order here is the order RowFromCacheFields reads. The match name is written as a flag
    // and its text, so an empty name stays apart from no name.
    RowFields fields = {row.problem ? Number(static_cast<int>(*row.problem)) : std::string(),
                        Number(static_cast<long long>(row.fileBytes)),
                        Bytes(row.date),
                        Number(row.dateOrder),
                        Bytes(row.map),
                        Number(row.matchName.has_value()),
                        row.matchName ? Bytes(*row.matchName) : std::string(),
                        Bytes(row.matchType),
                        Number(row.lengthSeconds),
                        Number(row.band),
                        Number(row.operation),
                        Utf16LittleEndianBytes(row.recordedBy),
                        Utf16LittleEndianBytes(row.replayName),
                        Number(row.commandCount),
                        Number(static_cast<int>(row.result.winner)),
                        Number(static_cast<int>(row.result.reason)),
                        LeavingsField(row.result.leavings),
                        Number(static_cast<int>(row.cut.reason)),
                        Number(row.cut.lastSeconds),
                        Number(row.cut.lengthSeconds),
                        Number(row.lagWarnings),
                        Number(row.victoryPoints),
                        Number(static_cast<int>(row.resources)),
                        Number(static_cast<int>(row.dayMonthOrder)),
                        Number(row.dayMonthByFileTime)};
    for (const RowPlayer& player : row.players) {
        // Nine fields per player; a player still seated has an empty last field.
        fields.insert(fields.end(), {Number(player.number), Utf16LittleEndianBytes(player.name), Bytes(player.faction),
                                     Number(static_cast<int>(player.side)), Bytes(player.doctrine),
                                     Number(player.commands), Number(player.lastCommandSeconds), Number(player.human),
                                     player.leftAtSeconds ? Number(*player.leftAtSeconds) : std::string()});
    }
    return fields;
}

std::optional<ReplayRow> RowFromCacheFields(const std::filesystem::path& file, const RowFields& fields) {
    // For example, 43 fields give 25 + 2 × 9, so two players; 44 fields are rejected.
    if (fields.size() < kRowFields || (fields.size() - kRowFields) % kPlayerFields != 0) return std::nullopt;
    const std::size_t playerCount = (fields.size() - kRowFields) / kPlayerFields;
    // A count over 16 players is rejected before any field is read.
    if (playerCount > kMaxPlayers) return std::nullopt;
    FieldReader in(fields);
    ReplayRow row;
    row.file = file;
    if (const auto problem = in.OptionalInteger(0, static_cast<int>(ProblemKind::WriteFailed)))
        row.problem = static_cast<ProblemKind>(*problem);
    row.fileBytes = static_cast<std::uintmax_t>(in.Integer(0, kMaxInt64));
    row.date = in.Narrow();
    row.dateOrder = in.Integer(kMinInt64, kMaxInt64);
    row.map = in.Narrow();
    const bool hasMatchName = in.Flag();
    const NarrowText matchName = in.Narrow();
    if (hasMatchName) row.matchName = matchName;
    row.matchType = in.Narrow();
    row.lengthSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.band = static_cast<VersionBand>(in.Integer(0, std::numeric_limits<VersionBand>::max()));
    // Each enumeration is bounded by the last value the code lists, so a number from a foreign
    // file cannot become an unlisted value.
    row.operation = static_cast<OperationKind>(in.Integer(0, kOperationKindCount - 1));
    row.recordedBy = in.Wide();
    row.replayName = in.Wide();
    row.commandCount = static_cast<int>(in.Integer(0, kMaxInt));
    row.result.winner = static_cast<Side>(in.Integer(0, static_cast<int>(Side::Axis)));
    row.result.reason = static_cast<ResultReason>(in.Integer(0, static_cast<int>(ResultReason::LeavingNotRecorded)));
    row.result.leavings = in.Leavings(playerCount);
    row.cut.reason = static_cast<CutReason>(in.Integer(0, static_cast<int>(CutReason::EndsEarly)));
    row.cut.lastSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.cut.lengthSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.lagWarnings = static_cast<int>(in.Integer(0, kMaxInt));
    row.victoryPoints = static_cast<int>(in.Integer(0, kMaxInt));
    row.resources = static_cast<StartingResources>(in.Integer(0, static_cast<int>(StartingResources::High)));
    row.dayMonthOrder = static_cast<DateOrder>(in.Integer(0, static_cast<int>(DateOrder::MonthDay)));
    row.dayMonthByFileTime = in.Flag();
    // The player loop stops once a field has failed, since the rest would be misaligned.
    while (in.ok && !in.AtEnd()) {
        RowPlayer player;
        player.number = static_cast<int>(in.Integer(0, kMaxInt));
        player.name = in.Wide();
        player.faction = in.Narrow();
        player.side = static_cast<Side>(in.Integer(0, static_cast<int>(Side::Axis)));
        player.doctrine = in.Narrow();
        player.commands = static_cast<int>(in.Integer(0, kMaxInt));
        player.lastCommandSeconds = static_cast<int>(in.Integer(0, kMaxInt));
        player.human = in.Flag();
        if (const auto left = in.OptionalInteger(0, kMaxInt)) player.leftAtSeconds = static_cast<int>(*left);
        row.players.push_back(std::move(player));
    }
    if (!in.ok) return std::nullopt;
    // A problem row holds no facts; one that claims both is not ours.
    if (row.problem && (!row.players.empty() || !row.result.leavings.empty())) return std::nullopt;
    // Only an order that was taken can have been chosen by the file's time.
    if (row.dayMonthByFileTime && row.dayMonthOrder == DateOrder::Unset) return std::nullopt;
    return row;
}

}  // namespace tarnwick::collection
