// `summary`: finds the replays, summarises them in parallel and prints the rows sorted by path.
#include "cli/SummaryCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/PlayerTotals.h"
#include "cli/SummaryCache.h"
#include "cli/SummaryOutput.h"

namespace tarnwick::cli {
namespace {

// The rows of `files` in their order: those the cache holds for the file as it is now, the others
// analysed (with progress) and added to the cache.
std::vector<SummaryRow> SummariseWithCache(const std::vector<std::filesystem::path>& files, RowCache& cache,
                                           const CommonOptions& options, unsigned jobs, const SummaryProgress& progress) {
    std::vector<SummaryRow> rows(files.size());
    std::vector<std::size_t> missed;
    std::vector<std::optional<RowCacheKey>> keys(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        keys[i] = CurrentRowCacheKey(files[i]);
        const RowFields* fields = keys[i] ? cache.Find(files[i], *keys[i]) : nullptr;
        std::optional<SummaryRow> row = fields ? SummaryFromCacheFields(files[i], *fields) : std::nullopt;
        if (row) rows[i] = std::move(*row);
        else missed.push_back(i);
    }
    std::vector<std::filesystem::path> toRead;
    for (const std::size_t i : missed) toRead.push_back(files[i]);
    std::vector<SummaryRow> read = SummariseReplays(toRead, options, jobs, progress);
    for (std::size_t k = 0; k < missed.size(); ++k) {
        const std::size_t i = missed[k];
        if (keys[i] && IsCacheableSummary(read[k])) cache.Store(files[i], *keys[i], SummaryCacheFields(read[k]));
        rows[i] = std::move(read[k]);
    }
    return rows;
}

}  // namespace

std::vector<SummaryRow> SummariseRequest(const SummaryRequest& request, const CommonOptions& options, std::ostream& err) {
    const std::vector<std::filesystem::path> files = FindReplayFiles(request.paths, request.recursive);
    SummaryProgress progress;
    if (request.progress) {
        progress = [&err](std::size_t done, std::size_t total) {
            err << "\rsummary: " << done << " of " << total << " files" << (done == total ? "\n" : "") << std::flush;
        };
    }
    std::vector<SummaryRow> rows;
    if (request.cacheFile.empty()) {
        rows = SummariseReplays(files, options, request.jobs, progress);
    } else {
        RowCache cache = RowCache::Load(request.cacheFile, SummaryCacheKind(options));
        rows = SummariseWithCache(files, cache, options, request.jobs, progress);
        cache.DropMissingFiles();
        // The rows are right without it; only the next run is slower.
        if (const Result<> saved = cache.Save(request.cacheFile); !saved)
            err << "summary: the cache was not written: " << saved.Failure().message << "\n";
    }
    AssignSummaryMatchKeys(rows);
    return rows;
}

int ReportNoReplaysFound(const SummaryRequest& request, std::ostream& err) {
    // Only looked for when nothing was found: folders of replays sorted into sub-folders.
    const bool deeper = !request.recursive && !FindReplayFiles(request.paths, true).empty();
    return ReportFailure({.exitCode = kExitCouldNotOpen,
                          .message = deeper ? "no replays found; add --recursive to look in sub-folders" : "no replays found",
                          .showUsage = false, .command = {}},
                         err);
}

int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& commonOptions, std::ostream& out,
                      std::ostream& err) {
    // The cache is a file of its own: on standard output it would run into the rows.
    if (request.cacheFile == "-")
        return ReportFailure({.exitCode = kExitUsage, .message = "--cache takes a file name, not -", .showUsage = true,
                              .command = "summary"},
                             err);
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);
    std::vector<SummaryRow> rows = SummariseRequest(request, options, err);
    if (request.unique || request.players) rows = UniqueMatches(rows);
    if (request.players) {
        const std::vector<PlayerTotal> totals = TotalPlayers(rows);
        switch (request.format) {
            case SummaryFormat::Text: WritePlayerTotalsText(totals, out); break;
            case SummaryFormat::Csv: WritePlayerTotalsCsv(totals, out); break;
            case SummaryFormat::Json: WritePlayerTotalsJson(totals, out); break;
        }
    } else {
        switch (request.format) {
            case SummaryFormat::Text: WriteSummaryText(rows, out); break;
            case SummaryFormat::Csv: WriteSummaryCsv(rows, out); break;
            case SummaryFormat::Json: WriteSummaryJson(rows, out); break;
        }
    }
    if (std::any_of(rows.begin(), rows.end(), [](const SummaryRow& row) { return row.error.empty(); }))
        return kExitOk;
    if (rows.empty()) return ReportNoReplaysFound(request, err);
    const bool anyNotReplay = std::any_of(rows.begin(), rows.end(),
                                          [](const SummaryRow& row) { return row.problem == ProblemKind::NotAReplay; });
    return anyNotReplay ? kExitNotAReplay : kExitCouldNotOpen;
}

}  // namespace tarnwick::cli
