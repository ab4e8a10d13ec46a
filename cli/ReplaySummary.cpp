// Finding the replays of files and folders and summarising each one, on several threads.
#include "cli/ReplaySummary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#include "gamedata/BandNames.h"
#include "replay/TextEncoding.h"
#include "reports/MatchKey.h"
#include "reports/ProbableResult.h"
#include "reports/RecordedDate.h"
#include "reports/Statistics.h"

namespace tarnwick::cli {
namespace {

// Compares the extension case-insensitively, so "GAME.REC" and "x.Rec" both count. Each byte goes
// through unsigned char because std::tolower is undefined for negative char values. A file with no
// extension gives an empty string and is skipped.
bool HasReplayExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".rec";
}

// Works for both the flat and the recursive directory iterator. A default-constructed Iterator is
// the end. An iterator whose constructor failed is already the end, so the loop does not run.
template <typename Iterator>
void AddReplaysOfFolder(Iterator entries, std::vector<std::filesystem::path>& files) {
    std::error_code ec;
    for (auto it = entries; it != Iterator(); it.increment(ec)) {
        // On the first pass ec comes from the iterator's constructor, and after that from
        // increment. The error that is_directory sets is overwritten by the next increment, so
        // only a failure to move on ends the walk, and the files found so far are kept.
        if (ec) break;
        // A broken link or an unreadable entry still gets its row with the reason.
        if (!it->is_directory(ec) && HasReplayExtension(it->path())) files.push_back(it->path());
    }
}

}  // namespace

// A path that is_directory rejects, for any reason, is kept as named whatever its extension; only
// folder contents are filtered by extension. Sort and unique remove a file that was both named and
// found in a named folder, but only when the two spellings are identical: "a/x.rec" and
// "./a/x.rec" stay two entries.
std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code ec;
        if (!std::filesystem::is_directory(path, ec)) {
            files.push_back(path);
        } else if (recursive) {
            // skip_permission_denied passes over sub-folders that cannot be opened instead of
            // setting ec, which would end the whole walk at the next increment.
            AddReplaysOfFolder(std::filesystem::recursive_directory_iterator(
                                   path, std::filesystem::directory_options::skip_permission_denied, ec),
                               files);
        } else {
            AddReplaysOfFolder(std::filesystem::directory_iterator(path, ec), files);
        }
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

SummaryRow SummariseReplay(const std::filesystem::path& file, const CommonOptions& options) {
    SummaryRow row;
    row.file = file;
    const Result<Replay> loaded = LoadReplayFile(file);
    if (!loaded) {
        row.problem = loaded.Failure().kind;
        row.error = LoadProblemMessage(file, loaded.Failure().kind);
        return row;
    }
    const Replay& replay = *loaded;
    const GameData& gameData = *options.gameData;
    const AnalysisResult result = RunAnalysis(replay, AnalysisOptionsOf(options), gameData);
    const MatchInfo& match = result.match;
    std::error_code ec;
    // If the size cannot be read now, the row uses the number of bytes the load read instead.
    row.fileBytes = std::filesystem::file_size(file, ec);
    if (ec) row.fileBytes = replay.bytes.size();
    row.date = Utf8FromWindows1252(match.date);
    // The date is parsed from the recorded bytes as they are, while row.date holds the UTF-8
    // conversion for display.
    const RecordedDate date = ReadRecordedDate(std::string_view(match.date.data(), match.date.size()));
    row.dateIso = IsoDateText(date);
    row.dateAmbiguous = date.dayMonthAmbiguous;
    row.map = Utf8FromWindows1252(result.map.currentMap.displayName);
    if (match.hasMatchName) row.matchName = Utf8FromWindows1252(match.matchName);
    row.type = Utf8FromWindows1252(match.matchType);
    row.lengthSeconds = match.lengthSeconds;
    row.bandName = Utf8FromWindows1252(BandName(gameData.bandNames, match.versionBand));
    row.operation = match.operationKind;
    row.recordedBy = Utf8FromUtf16(match.recordedBy);
    // The index pairs each player with its entry in takeoverSeconds. leftAtSeconds is set only for
    // a seat the AI took over whose index lies inside that vector.
    for (std::size_t i = 0; i < result.players.size(); ++i) {
        const PlayerRecord& player = result.players[i];
        SummaryPlayer summary{player.playerNumber, Utf8FromUtf16(player.name), Utf8FromWindows1252(player.faction),
                              player.side, Utf8FromWindows1252(player.doctrine), Utf8FromWindows1252(FormatCpm(player))};
        summary.human = IsHuman(player);
        if (player.tally.aiTakeoverPosition != 0 && i < result.takeoverSeconds.size())
            summary.leftAtSeconds = result.takeoverSeconds[i];
        row.players.push_back(std::move(summary));
    }
    row.probableWinner = result.probableResult.winner;
    row.resultReason = ResultReasonKey(result.probableResult.reason);
    row.result = Utf8FromUtf16(DescribeProbableResult(result.probableResult, result.players));
    row.cut = result.cut;
    row.cutText = Utf8FromWindows1252(DescribeRecordingCut(result.cut));
    row.lagWarnings = result.lagCount;
    return row;
}

// rows is sized up front, so each thread assigns a distinct element and nothing reallocates. The
// calling thread is one of the workers, so only threadCount - 1 jthreads are started. For example,
// jobs 8 with 3 files gives 3 workers: 2 new threads plus the caller. Progress runs under the
// mutex, so done rises by one per call.
std::vector<SummaryRow> SummariseReplays(const std::vector<std::filesystem::path>& files, const CommonOptions& options,
                                         unsigned jobs, const SummaryProgress& progress) {
    std::vector<SummaryRow> rows(files.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex progressMutex;
    // Each analysis stands alone (the core keeps no global state), so workers share nothing but
    // the index of the next file; each writes only its own rows.
    const auto work = [&] {
        // next++ returns the old value, so each index is handed out once. Every thread takes one
        // index past the end before it stops.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            rows[i] = SummariseReplay(files[i], options);
            const std::lock_guard lock(progressMutex);
            ++done;
            if (progress) progress(done, files.size());
        }
    };
    // std::clamp needs its low bound to be no greater than its high one; max(size, 1) keeps that
    // true for an empty list, which gives one pass that does nothing.
    const std::size_t threadCount = std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(files.size(), 1));
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 1; t < threadCount; ++t) workers.emplace_back(work);
        work();
    }  // every worker has joined here, before the rows are handed out
    return rows;
}

// Only rows read without error take part, and readRows maps each identity back to its row. The
// loop pairs keys[k] with readRows[k] by position. copies counts the read rows that share a key:
// keys A, B, A give 2, 1, 2. Error rows keep an empty key and 0 copies.
void AssignSummaryMatchKeys(std::vector<SummaryRow>& rows) {
    std::vector<MatchIdentity> identities;
    std::vector<std::size_t> readRows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& row = rows[i];
        if (!row.error.empty()) continue;
        MatchIdentity identity{row.date, row.map, {}, row.lengthSeconds};
        for (const SummaryPlayer& player : row.players) identity.playerNames.push_back(player.name);
        identities.push_back(std::move(identity));
        readRows.push_back(i);
    }
    const std::vector<std::string> keys = AssignMatchKeys(identities);
    std::map<std::string, int> copies;
    for (const std::string& key : keys) ++copies[key];
    for (std::size_t k = 0; k < keys.size(); ++k) {
        rows[readRows[k]].matchKey = keys[k];
        rows[readRows[k]].copies = copies[keys[k]];
    }
}

// Each key keeps its first row, and a later row replaces it only with strictly more bytes, so a
// tie keeps the earlier file. Keys 1 (100 bytes), 1 (250 bytes), 2 give the second and third rows.
// An empty key is never stored, so its find fails and the row stays.
std::vector<SummaryRow> UniqueMatches(const std::vector<SummaryRow>& rows) {
    std::map<std::string, std::size_t> longest;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].matchKey.empty()) continue;
        const auto [it, added] = longest.try_emplace(rows[i].matchKey, i);
        if (!added && rows[i].fileBytes > rows[it->second].fileBytes) it->second = i;
    }
    std::vector<SummaryRow> unique;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto it = longest.find(rows[i].matchKey);
        if (it == longest.end() || it->second == i) unique.push_back(rows[i]);
    }
    return unique;
}

}  // namespace tarnwick::cli
