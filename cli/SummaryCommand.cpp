// `summary`: finds the replays, summarises them in parallel and prints the rows sorted by path.
#include "cli/SummaryCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/PlayerTotals.h"
#include "cli/SummaryOutput.h"

namespace tarnwick::cli {

std::vector<SummaryRow> SummariseRequest(const SummaryRequest& request, const CommonOptions& options, std::ostream& err) {
    const std::vector<std::filesystem::path> files = FindReplayFiles(request.paths, request.recursive);
    SummaryProgress progress;
    if (request.progress) {
        progress = [&err](std::size_t done, std::size_t total) {
            err << "\rsummary: " << done << " of " << total << " files" << (done == total ? "\n" : "") << std::flush;
        };
    }
    std::vector<SummaryRow> rows = SummariseReplays(files, options, request.jobs, progress);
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
