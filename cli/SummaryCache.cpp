// Fields: problem, bytes, the match's fields in the row's order, then eight per player.
#include "cli/SummaryCache.h"

#include <limits>

#include "replay/TextEncoding.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::cli {
namespace {

// These must stay in step with SummaryCacheFields: 21 row fields from problem to lagWarnings, then
// 8 per player from number to leftAtSeconds.
constexpr std::size_t kRowFields = 21;
constexpr std::size_t kPlayerFields = 8;
// The most players a cached row may have when it is read back.
constexpr std::size_t kMaxPlayers = 16;
constexpr long long kMaxInt = std::numeric_limits<int>::max();

std::string Number(long long value) { return std::to_string(value); }

// Reads the fields in order; any field that does not fit leaves `ok` false.
class FieldReader {
public:
    // The reader keeps a reference, so `fields` must outlive it.
    explicit FieldReader(const RowFields& fields, std::size_t at = 0) : fields_(fields), at_(at) {}

    // A field counts as text only if it is plain cached text that also converts from UTF-8. A bad
    // field is still returned, so reading goes on, but `ok` is cleared.
    std::string Text() {
        const std::string& field = Next();
        if (!IsPlainCachedText(field) || !Utf16FromUtf8(field)) ok = false;
        return field;
    }
    // On failure it returns `low`, so the reads after it stay in step; the final check of `ok`
    // discards the row.
    long long Integer(long long low, long long high) {
        const auto value = ParseCachedNumber(Next(), low, high);
        if (!value) ok = false;
        return value.value_or(low);
    }
    bool Flag() { return Integer(0, 1) == 1; }
    // An empty field means the value is absent; anything else must be an integer in range.
    std::optional<long long> OptionalInteger(long long low, long long high) {
        if (at_ < fields_.size() && fields_[at_].empty()) {
            ++at_;
            return std::nullopt;
        }
        return Integer(low, high);
    }
    std::size_t At() const { return at_; }

    bool ok = true;

private:
    // Next does no bounds check. SummaryFromCacheFields first requires exactly 21 fields plus
    // whole groups of 8, so every read stays inside.
    const std::string& Next() { return fields_[at_++]; }

    const RowFields& fields_;
    std::size_t at_;
};

}  // namespace

// The kind text holds the program version, the band option and the data file's size and
// modification time, so changing any of them gives different text. With no --band it reads "band
// auto". If the data file cannot be examined it reads "data none".
std::string SummaryCacheKind(const CommonOptions& options) {
    const std::filesystem::path data = options.dataFile.value_or(ShippedDataPath(options.programFolder));
    const std::optional<RowCacheKey> dataKey = CurrentRowCacheKey(data);
    std::string kind = "summary 1 tarnwick " TARNWICK_VERSION " band ";
    kind += options.band ? Number(*options.band) : "auto";
    kind += " data ";
    kind += dataKey ? Number(static_cast<long long>(dataKey->size)) + ":" + Number(dataKey->modified) : "none";
    return kind;
}

// Read rows are cacheable, and so are failures that come from the file itself: not a replay, or
// too large. Every other problem kind gives false.
bool IsCacheableSummary(const SummaryRow& row) {
    return row.error.empty() || row.problem == ProblemKind::NotAReplay || row.problem == ProblemKind::TooLarge;
}

// The order must match the reads in SummaryFromCacheFields field by field. An absent problem or
// leave time becomes an empty field. The match name is a 0/1 flag plus its text, so an empty name
// stays apart from no name.
RowFields SummaryCacheFields(const SummaryRow& row) {
    RowFields fields = {row.problem ? Number(static_cast<int>(*row.problem)) : std::string(),
                        Number(static_cast<long long>(row.fileBytes)),
                        row.date,
                        row.dateIso,
                        Number(row.dateAmbiguous),
                        row.map,
                        Number(row.matchName.has_value()),
                        row.matchName.value_or(""),
                        row.type,
                        Number(row.lengthSeconds),
                        row.bandName,
                        Number(row.operation),
                        row.recordedBy,
                        Number(static_cast<int>(row.probableWinner)),
                        row.resultReason,
                        row.result,
                        Number(static_cast<int>(row.cut.reason)),
                        Number(row.cut.lastSeconds),
                        Number(row.cut.lengthSeconds),
                        row.cutText,
                        Number(row.lagWarnings)};
    for (const SummaryPlayer& player : row.players) {
        fields.insert(fields.end(), {Number(player.number), player.name, player.faction,
                                     Number(static_cast<int>(player.side)), player.doctrine, player.cpm,
                                     Number(player.human), player.leftAtSeconds ? Number(*player.leftAtSeconds) : ""});
    }
    return fields;
}

// The shape is checked before any field is read. 37 fields give 21 + 2 × 8, which is two players;
// 30 fields are rejected. The error text is not stored but rebuilt from the problem kind.
std::optional<SummaryRow> SummaryFromCacheFields(const std::filesystem::path& file, const RowFields& fields) {
    if (fields.size() < kRowFields || (fields.size() - kRowFields) % kPlayerFields != 0 ||
        (fields.size() - kRowFields) / kPlayerFields > kMaxPlayers)
        return std::nullopt;
    FieldReader in(fields);
    SummaryRow row;
    row.file = file;
    if (const auto problem = in.OptionalInteger(0, static_cast<int>(ProblemKind::WriteFailed))) {
        row.problem = static_cast<ProblemKind>(*problem);
        row.error = LoadProblemMessage(file, *row.problem);
    }
    row.fileBytes = static_cast<std::uintmax_t>(in.Integer(0, std::numeric_limits<long long>::max()));
    row.date = in.Text();
    row.dateIso = in.Text();
    row.dateAmbiguous = in.Flag();
    row.map = in.Text();
    const bool hasMatchName = in.Flag();
    // The name is read even when the flag is 0, to keep the fields in step.
    const std::string matchName = in.Text();
    if (hasMatchName) row.matchName = matchName;
    row.type = in.Text();
    row.lengthSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.bandName = in.Text();
    // Enum fields are range-checked as numbers from 0 up to the last value the cast accepts.
    row.operation = static_cast<OperationKind>(in.Integer(0, kOperationKindCount - 1));
    row.recordedBy = in.Text();
    row.probableWinner = static_cast<Side>(in.Integer(0, static_cast<int>(Side::Axis)));
    row.resultReason = in.Text();
    row.result = in.Text();
    row.cut.reason = static_cast<CutReason>(in.Integer(0, static_cast<int>(CutReason::EndsEarly)));
    row.cut.lastSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.cut.lengthSeconds = static_cast<int>(in.Integer(0, kMaxInt));
    row.cutText = in.Text();
    row.lagWarnings = static_cast<int>(in.Integer(0, kMaxInt));
    // The loop also stops at the first bad field, since the rest would be discarded anyway.
    while (in.ok && in.At() < fields.size()) {
        SummaryPlayer player;
        player.number = static_cast<int>(in.Integer(0, kMaxInt));
        player.name = in.Text();
        player.faction = in.Text();
        player.side = static_cast<Side>(in.Integer(0, static_cast<int>(Side::Axis)));
        player.doctrine = in.Text();
        player.cpm = in.Text();
        player.human = in.Flag();
        if (const auto left = in.OptionalInteger(0, kMaxInt)) player.leftAtSeconds = static_cast<int>(*left);
        row.players.push_back(std::move(player));
    }
    // One bad field anywhere discards the whole row.
    if (!in.ok) return std::nullopt;
    return row;
}

}  // namespace tarnwick::cli
