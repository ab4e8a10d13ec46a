// Reading a replay file into its row.
#include "collection/ReplayRow.h"

#include <chrono>

#include "replay/ReplayFile.h"
#include "reports/RecordedDate.h"
#include "reports/Statistics.h"

namespace tarnwick::collection {
namespace {

std::optional<std::int64_t> LastWriteMinutes(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    // Through the two clocks' "now": clock_cast is missing from some standard libraries still.
    const auto system = std::chrono::system_clock::now() + (written - std::filesystem::file_time_type::clock::now());
    return std::chrono::duration_cast<std::chrono::minutes>(system.time_since_epoch()).count();
}

// This rounds toward minus infinity: Floored(-1, 1440) is 0 - 1 = -1, so a minute before 1970
// falls on day -1.
std::int64_t Floored(std::int64_t value, std::int64_t unit) { return value / unit - (value % unit < 0 ? 1 : 0); }

std::int64_t MinutesOf(const RecordedDate& date) {
    // For example, 1970-01-02 01:30 gives 1 * 1440 + 90 = 1530.
    return DaysSince1970(date.year, date.month, date.day) * 24 * 60 + date.hour * 60 + date.minute;
}

void SetDate(ReplayRow& row, NarrowText date) {
    row.date = std::move(date);
    const RecordedDate read = ReadRecordedDate(std::string_view(row.date.data(), row.date.size()));
    if (!read.read) {
        // With an unreadable date, the sort minutes come from the file's write time, or 0 when
        // that cannot be had.
        row.dateOrder = LastWriteMinutes(row.file).value_or(0);
        return;
    }
    // No order given here: the file's write time picks the likelier reading (SetDayMonthOrder
    // overrides it), day first when the time cannot be had. The time is asked for once: under Wine
    // every question about a file costs.
    if (read.dayMonthAmbiguous) {
        const std::optional<std::int64_t> written = LastWriteMinutes(row.file);
        row.dayMonthOrder = written ? OrderByFileDay(read, Floored(*written, 24 * 60)) : DateOrder::DayMonth;
        row.dayMonthByFileTime = written.has_value();
    }
    // dateOrder holds the sort minutes, worked out under whichever day/month order was chosen.
    row.dateOrder = MinutesOf(InDateOrder(read, row.dayMonthOrder));
}

StartingResources ResourcesOf(const GameSettings& settings) {
    // Operations count as Unknown resources; otherwise the settings' flag chooses High or
    // Standard.
    if (settings.operationKind != kNoOperation) return StartingResources::Unknown;
    return settings.highResources ? StartingResources::High : StartingResources::Standard;
}

}  // namespace

AnalysisOptions RowAnalysisOptions(const RowReading& reading) {
    AnalysisOptions options;
    // A row needs only the match's facts, so map marks and log lines are turned off.
    options.mapMarks = false;
    options.logLines = false;
    options.rowFactsOnly = true;
    // The version band is overridden only when the reading names one.
    if (reading.band) {
        options.overrideBand = true;
        options.band = *reading.band;
    }
    return options;
}

ReplayRow RowOfAnalysis(const std::filesystem::path& file, std::uintmax_t fileBytes, const AnalysisResult& result) {
    ReplayRow row;
    row.file = file;
    row.fileBytes = fileBytes;
    const MatchInfo& match = result.match;
    // row.file must be set first, because SetDate reads the file's write time.
    SetDate(row, match.date);
    row.map = result.map.currentMap.displayName;
    if (match.hasMatchName) row.matchName = match.matchName;
    row.matchType = match.matchType;
    row.lengthSeconds = match.lengthSeconds;
    row.victoryPoints = result.settings.victoryPoints;
    row.resources = ResourcesOf(result.settings);
    row.band = match.versionBand;
    row.operation = match.operationKind;
    row.recordedBy = match.recordedBy;
    row.replayName = match.internalName;
    for (std::size_t i = 0; i < result.players.size(); ++i) {
        const PlayerRecord& player = result.players[i];
        // A player was taken over when aiTakeoverPosition is nonzero and takeoverSeconds has an
        // entry at the same index i.
        const bool left = player.tally.aiTakeoverPosition != 0 && i < result.takeoverSeconds.size();
        row.players.push_back({player.playerNumber, player.name, player.faction, player.side, player.doctrine,
                               player.totalCommands, player.lastCommandSeconds, IsHuman(player),
                               left ? std::optional<int>(result.takeoverSeconds[i]) : std::nullopt});
    }
    row.commandCount = result.commandCount;
    row.result = result.probableResult;
    row.cut = result.cut;
    row.lagWarnings = result.lagCount;
    return row;
}

ReplayRow RowOfReplay(const std::filesystem::path& file, const Replay& replay, const GameData& gameData,
                      const RowReading& reading) {
    // fileBytes here is the number of bytes read; ReadReplayRow replaces it with the size on disk
    // when it can.
    return RowOfAnalysis(file, replay.bytes.size(), RunAnalysis(replay, RowAnalysisOptions(reading), gameData));
}

ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading) {
    // A buffer used for this one call only; the four-argument overload lets a caller pass the same
    // buffer from read to read.
    std::string spare;
    return ReadReplayRow(file, gameData, reading, spare);
}

ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading,
                        std::string& spare) {
    Result<Replay> loaded = LoadReplayFile(file, kMaxReplayBytes, std::move(spare));
    if (!loaded) {
        ReplayRow row;
        row.file = file;
        // On failure the row holds only the file and the reason; `spare` has been moved into the
        // load.
        row.problem = loaded.Failure().kind;
        return row;
    }
    ReplayRow row = RowOfReplay(file, *loaded, gameData, reading);
    // The bytes go back through `spare` after the row is built, for the caller's next read.
    spare = std::move(loaded->bytes);
    // The size on disk, as a copy's size is compared; the bytes read when it cannot be had.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec) row.fileBytes = size;
    return row;
}

void SetDayMonthOrder(std::vector<ReplayRow>& rows, DateOrder order) {
    // Unset changes nothing; only rows with an ambiguous date (a set dayMonthOrder) are changed.
    if (order == DateOrder::Unset) return;
    for (ReplayRow& row : rows) {
        if (row.dayMonthOrder == DateOrder::Unset) continue;
        row.dayMonthOrder = order;
        // The order is now given rather than taken from the file's time, and the sort minutes are
        // worked out again under it.
        row.dayMonthByFileTime = false;
        row.dateOrder = MinutesOf(RowDate(row));
    }
}

RecordedDate RowDate(const ReplayRow& row) {
    return InDateOrder(ReadRecordedDate(std::string_view(row.date.data(), row.date.size())), row.dayMonthOrder);
}

DateOrder ChooseDayMonthOrder(NarrowView recordedDate, const std::filesystem::path& file, DateOrder given) {
    const RecordedDate read = ReadRecordedDate(std::string_view(recordedDate.data(), recordedDate.size()));
    // Unset when the date does not read both ways; a given order then wins over the file's time.
    if (!read.dayMonthAmbiguous) return DateOrder::Unset;
    if (given != DateOrder::Unset) return given;
    // Day first, as most machines write it, when the file's time cannot be had.
    const std::optional<std::int64_t> fileDay = LastWriteDay(file);
    return fileDay ? OrderByFileDay(read, *fileDay) : DateOrder::DayMonth;
}

std::optional<std::int64_t> LastWriteDay(const std::filesystem::path& file) {
    const std::optional<std::int64_t> minutes = LastWriteMinutes(file);
    if (!minutes) return std::nullopt;
    // Minutes are turned into whole days, rounding down for times before 1970.
    return Floored(*minutes, 24 * 60);
}

float CpmOf(const RowPlayer& player) { return CommandsPerMinute(player.commands, player.lastCommandSeconds); }

ReplayNameFields NameFieldsOf(const ReplayRow& row) {
    ReplayNameFields fields;
    fields.recordedDate = Utf8FromWindows1252(row.date);
    fields.dayMonthOrder = row.dayMonthOrder;
    fields.map = Utf8FromWindows1252(row.map);
    fields.matchType = Utf8FromWindows1252(row.matchType);
    fields.replayName = Utf8FromUtf16(row.replayName);
    const std::u8string stem = row.file.stem().u8string();
    // The UTF-8 stem is copied unit by unit into the narrow field.
    fields.fileStem.assign(stem.begin(), stem.end());
    for (const RowPlayer& player : row.players) {
        const std::string name = Utf8FromUtf16(player.name);
        fields.players.push_back(name);
        // Players with no side appear only in `players`.
        if (player.side == Side::Allies) fields.allies.push_back(name);
        if (player.side == Side::Axis) fields.axis.push_back(name);
    }
    return fields;
}

}  // namespace tarnwick::collection
