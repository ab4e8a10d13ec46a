// Reading replays into list rows and comparing them.
#include "analysis/ReplayListing.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "analysis/Analysis.h"
#include "replay/CaseFolding.h"
#include "reports/RecordedDate.h"

namespace tarnwick {
namespace {

// The extension is lowercased first, so ".REC" and ".Rec" match as well.
bool HasReplayExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".rec";
}

template <typename Iterator>
void AddReplaysOfFolder(Iterator entries, std::vector<std::filesystem::path>& files) {
    std::error_code ec;
    // Iteration stops at the first error while advancing, and keeps the files found so far.
    for (auto it = entries; it != Iterator(); it.increment(ec)) {
        if (ec) break;
        // A broken link or an unreadable entry still gets its row with the reason.
        if (!it->is_directory(ec) && HasReplayExtension(it->path())) files.push_back(it->path());
    }
}

// Days from 0000-03-01, so that leap days fall at a year's end (the civil-from-days method).
std::int64_t DaysOf(int year, int month, int day) {
    // January and February count as months 11 and 12 of the year before. For example, DaysOf(2000,
    // 3, 1) gives era 5, year of era 0 and day of year 0, so 5 × 146097 = 730485.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra;
}

// A file whose write time cannot be read gets order 0, so it sorts before every dated row.
std::int64_t LastWriteMinutes(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return 0;
    // Through the two clocks' "now": clock_cast is missing from some standard libraries still.
    const auto system = std::chrono::system_clock::now() + (written - std::filesystem::file_time_type::clock::now());
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(system.time_since_epoch()).count();
    // DaysOf(1970, 1, 1) is 719468, which moves minutes since the Unix epoch onto the same base as
    // the recorded dates.
    return minutes + DaysOf(1970, 1, 1) * 24 * 60;
}

bool Contains(std::u16string_view text, const std::u16string& foldedSearch) {
    return FoldedCase(text).find(foldedSearch) != std::u16string::npos;
}

// Both texts are case-folded and then compared code unit by code unit.
int CompareTexts(std::u16string_view a, std::u16string_view b) {
    const std::u16string x = FoldedCase(a);
    const std::u16string y = FoldedCase(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code ec;
        // A path that is not a folder, or whose type cannot be read, is listed whatever its
        // extension. ListReplay then reports its problem.
        if (!std::filesystem::is_directory(path, ec)) {
            files.push_back(path);
        } else if (recursive) {
            // The recursive walk skips folders it may not enter rather than stopping.
            AddReplaysOfFolder(std::filesystem::recursive_directory_iterator(
                                   path, std::filesystem::directory_options::skip_permission_denied, ec),
                               files);
        } else {
            AddReplaysOfFolder(std::filesystem::directory_iterator(path, ec), files);
        }
    }
    // Sorting first puts identical paths next to each other, which `unique` needs to drop paths
    // that were given twice.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

ListedReplay ListReplay(const std::filesystem::path& file, const GameData& gameData) {
    ListedReplay row;
    row.file = file;
    const Result<Replay> loaded = LoadReplayFile(file);
    // A file that does not load gives a row with only the file and the problem.
    if (!loaded) {
        row.problem = loaded.Failure().kind;
        return row;
    }
    // The default options mean a full run.
    const AnalysisResult result = RunAnalysis(*loaded, AnalysisOptions{}, gameData);
    row.date = result.match.date;
    const RecordedDate date = ReadRecordedDate(std::string_view(row.date.data(), row.date.size()));
    // Only for the order: where day and month cannot be told apart the day is taken to come first,
    // as most machines write it; the column still shows the text as recorded.
    const int month = date.dayMonthAmbiguous ? date.writtenSecond : date.month;
    const int day = date.dayMonthAmbiguous ? date.writtenFirst : date.day;
    // For example, a date written with 4 first and 5 second, where either could be the day, is
    // ordered as day 4 of month 5. The order counts minutes: days × 1440, plus hour × 60, plus
    // minute.
    row.dateOrder = date.read ? DaysOf(date.year, month, day) * 24 * 60 + date.hour * 60 + date.minute
                              : LastWriteMinutes(file);
    row.map = result.map.currentMap.displayName;
    row.matchType = result.match.matchType;
    row.lengthSeconds = result.match.lengthSeconds;
    row.replayName = result.match.internalName;
    for (const PlayerRecord& player : result.players) row.players.push_back({player.name, player.faction, player.side});
    return row;
}

WideText ListedPlayersText(const ListedReplay& row) {
    WideText text;
    // Players on neither side are left out. An empty team adds neither text nor " vs ".
    for (const Side side : {Side::Allies, Side::Axis}) {
        WideText team;
        for (const ListedPlayer& player : row.players) {
            if (player.side != side) continue;
            if (!team.empty()) team += u", ";
            team += player.name;
            if (!player.faction.empty()) team += u" (" + FromWindows1252(player.faction) + u")";
        }
        if (team.empty()) continue;
        if (!text.empty()) text += u" vs ";
        text += team;
    }
    return text;
}

ReplayNameFields NameFieldsOf(const ListedReplay& row) {
    ReplayNameFields fields;
    fields.recordedDate = Utf8FromWindows1252(row.date);
    fields.map = Utf8FromWindows1252(row.map);
    fields.matchType = Utf8FromWindows1252(row.matchType);
    fields.replayName = Utf8FromUtf16(row.replayName);
    // The stem's UTF-8 code units are copied one by one into the narrow string.
    const std::u8string stem = row.file.stem().u8string();
    fields.fileStem.assign(stem.begin(), stem.end());
    for (const ListedPlayer& player : row.players) {
        const std::string name = Utf8FromUtf16(player.name);
        fields.players.push_back(name);
        if (player.side == Side::Allies) fields.allies.push_back(name);
        if (player.side == Side::Axis) fields.axis.push_back(name);
    }
    return fields;
}

bool ListingMatches(const ListedReplay& row, std::u16string_view search) {
    if (search.empty()) return true;
    // The search is folded once and compared with the file name, the replay name, the map and each
    // player's name. The date and the match type are not searched.
    const std::u16string folded = FoldedCase(search);
    if (Contains(row.file.filename().u16string(), folded) || Contains(row.replayName, folded) ||
        Contains(FromWindows1252(row.map), folded))
        return true;
    return std::any_of(row.players.begin(), row.players.end(),
                       [&](const ListedPlayer& player) { return Contains(player.name, folded); });
}

int CompareListings(const ListedReplay& a, const ListedReplay& b, ListingColumn column) {
    // Rows with a problem sort after every replay whatever the column. Two problem rows compare by
    // their empty fields.
    if (a.problem.has_value() != b.problem.has_value()) return a.problem ? 1 : -1;
    const auto byValue = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case ListingColumn::Date: return byValue(a.dateOrder, b.dateOrder);
    case ListingColumn::Map: return CompareTexts(FromWindows1252(a.map), FromWindows1252(b.map));
    case ListingColumn::MatchType: return CompareTexts(FromWindows1252(a.matchType), FromWindows1252(b.matchType));
    case ListingColumn::Length: return byValue(a.lengthSeconds, b.lengthSeconds);
    // Compares the whole joined text, so the first allied name decides most orders.
    case ListingColumn::Players: return CompareTexts(ListedPlayersText(a), ListedPlayersText(b));
    case ListingColumn::ReplayName: return CompareTexts(a.replayName, b.replayName);
    case ListingColumn::File: return CompareTexts(a.file.filename().u16string(), b.file.filename().u16string());
    }
    // Reached only for a column value outside the listed ones.
    return 0;
}

}  // namespace tarnwick
