// `summary`: finds the replays, summarises them in parallel and prints the rows sorted by path.
#include "cli/SummaryCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/SummaryOutput.h"

namespace tarnwick::cli {

int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& commonOptions, std::ostream& out,
                      std::ostream& err) {
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    const std::size_t bandCount = options.gameData->bandNames.names.size();
    if (options.band && static_cast<std::size_t>(*options.band) >= bandCount) {
        err << "tarnwick-cli: there is no band " << *options.band << " (0 to " << bandCount - 1 << ")\n";
        return kExitUsage;
    }
    const std::vector<std::filesystem::path> files = FindReplayFiles(request.paths, request.recursive);
    SummaryProgress progress;
    if (request.progress) {
        progress = [&err](std::size_t done, std::size_t total) {
            err << "\rsummary: " << done << " of " << total << " files" << (done == total ? "\n" : "") << std::flush;
        };
    }
    const std::vector<SummaryRow> rows = SummariseReplays(files, options, request.jobs, progress);
    switch (request.format) {
        case SummaryFormat::Text: WriteSummaryText(rows, out); break;
        case SummaryFormat::Csv: WriteSummaryCsv(rows, out); break;
        case SummaryFormat::Json: WriteSummaryJson(rows, out); break;
    }
    if (std::any_of(rows.begin(), rows.end(), [](const SummaryRow& row) { return row.error.empty(); }))
        return kExitOk;
    if (rows.empty()) err << "tarnwick-cli: no replays found\n";
    const bool anyNotReplay = std::any_of(rows.begin(), rows.end(),
                                          [](const SummaryRow& row) { return row.problem == ProblemKind::NotAReplay; });
    return anyNotReplay ? kExitNotAReplay : kExitCouldNotOpen;
}

}  // namespace tarnwick::cli
