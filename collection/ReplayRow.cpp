// Reading a replay file into its row.
#include "collection/ReplayRow.h"

#include <chrono>

#include "analysis/Analysis.h"
#include "replay/ReplayFile.h"
#include "reports/RecordedDate.h"
#include "reports/Statistics.h"

namespace tarnwick::collection {
namespace {

// Days from 0000-03-01, so that leap days fall at a year's end (the civil-from-days method).
std::int64_t DaysOf(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra;
}

std::int64_t LastWriteMinutes(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return 0;
    // Through the two clocks' "now": clock_cast is missing from some standard libraries still.
    const auto system = std::chrono::system_clock::now() + (written - std::filesystem::file_time_type::clock::now());
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(system.time_since_epoch()).count();
    return minutes + DaysOf(1970, 1, 1) * 24 * 60;
}

std::int64_t DateOrder(const NarrowText& text, const std::filesystem::path& file) {
    const RecordedDate date = ReadRecordedDate(std::string_view(text.data(), text.size()));
    if (!date.read) return LastWriteMinutes(file);
    // Only for the order: where day and month cannot be told apart the day is taken to come first,
    // as most machines write it; every view still shows the text as recorded.
    const int month = date.dayMonthAmbiguous ? date.writtenSecond : date.month;
    const int day = date.dayMonthAmbiguous ? date.writtenFirst : date.day;
    return DaysOf(date.year, month, day) * 24 * 60 + date.hour * 60 + date.minute;
}

}  // namespace

ReplayRow RowOfReplay(const std::filesystem::path& file, const Replay& replay, const GameData& gameData,
                      const RowReading& reading) {
    ReplayRow row;
    row.file = file;
    row.fileBytes = replay.bytes.size();
    AnalysisOptions options;
    options.mapMarks = false;
    if (reading.band) {
        options.overrideBand = true;
        options.band = *reading.band;
    }
    const AnalysisResult result = RunAnalysis(replay, options, gameData);
    const MatchInfo& match = result.match;
    row.date = match.date;
    row.dateOrder = DateOrder(row.date, file);
    row.map = result.map.currentMap.displayName;
    if (match.hasMatchName) row.matchName = match.matchName;
    row.matchType = match.matchType;
    row.lengthSeconds = match.lengthSeconds;
    row.band = match.versionBand;
    row.operation = match.operationKind;
    row.recordedBy = match.recordedBy;
    row.replayName = match.internalName;
    for (std::size_t i = 0; i < result.players.size(); ++i) {
        const PlayerRecord& player = result.players[i];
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

ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading) {
    std::string spare;
    return ReadReplayRow(file, gameData, reading, spare);
}

ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading,
                        std::string& spare) {
    Result<Replay> loaded = LoadReplayFile(file, kMaxReplayBytes, std::move(spare));
    if (!loaded) {
        ReplayRow row;
        row.file = file;
        row.problem = loaded.Failure().kind;
        return row;
    }
    ReplayRow row = RowOfReplay(file, *loaded, gameData, reading);
    spare = std::move(loaded->bytes);
    // The size on disk, as a copy's size is compared; the bytes read when it cannot be had.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec) row.fileBytes = size;
    return row;
}

float CpmOf(const RowPlayer& player) { return CommandsPerMinute(player.commands, player.lastCommandSeconds); }

ReplayNameFields NameFieldsOf(const ReplayRow& row) {
    ReplayNameFields fields;
    fields.recordedDate = Utf8FromWindows1252(row.date);
    fields.map = Utf8FromWindows1252(row.map);
    fields.matchType = Utf8FromWindows1252(row.matchType);
    fields.replayName = Utf8FromUtf16(row.replayName);
    const std::u8string stem = row.file.stem().u8string();
    fields.fileStem.assign(stem.begin(), stem.end());
    for (const RowPlayer& player : row.players) {
        const std::string name = Utf8FromUtf16(player.name);
        fields.players.push_back(name);
        if (player.side == Side::Allies) fields.allies.push_back(name);
        if (player.side == Side::Axis) fields.axis.push_back(name);
    }
    return fields;
}

}  // namespace tarnwick::collection
