// `summary`: the collection's scan, then the rows (or the players' totals) rendered.
#include "cli/SummaryCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/PlayerTotalsOutput.h"
#include "cli/SummaryOutput.h"
#include "cli/TerminalText.h"
#include "collection/MatchGroups.h"
#include "collection/LeagueRules.h"
#include "collection/ReplayFiles.h"
#include "collection/Roster.h"
#include "collection/RowCache.h"

namespace tarnwick::cli {

// The data file falls back to the shipped one under the program folder when none is given. The
// band is set only when the options name one; otherwise the scan keeps the default band of its
// `reading`.
collection::ScanRequest ScanRequestOf(const SummaryRequest& request, const CommonOptions& options) {
    collection::ScanRequest scan;
    scan.paths = request.paths;
    scan.recursive = request.recursive;
    scan.jobs = request.jobs;
    scan.cacheFile = request.cacheFile;
    scan.dataFile = options.dataFile.value_or(ShippedDataPath(options.programFolder));
    if (options.band) scan.reading.band = static_cast<VersionBand>(*options.band);
    return scan;
}

// An empty path means no --cache was given, so there is nothing to refuse.
std::optional<CliFailure> RefusedCacheFile(const SummaryRequest& request, const std::string& command) {
    if (request.cacheFile.empty()) return std::nullopt;
    // The cache is a file of its own: on standard output it would run into the rows.
    if (request.cacheFile == "-") return UsageFailure("--cache takes a file name, not -", command);
    // The file name goes through TerminalText because a path can hold control characters.
    // MayWriteCache's own reason follows "not replaced:".
    if (const Result<> allowed = collection::MayWriteCache(request.cacheFile); !allowed)
        return UsageFailure("--cache " + TerminalText(request.cacheFile.string()) +
                                ": not replaced: " + allowed.Failure().message,
                            command);
    return std::nullopt;
}

std::vector<collection::ReplayRow> SummariseRequest(const SummaryRequest& request, const CommonOptions& options,
                                                    std::ostream& err) {
    // This stays empty unless --progress was given.
    std::function<void(std::size_t, std::size_t)> progress;
    if (request.progress) {
        progress = [&err](std::size_t done, std::size_t total) {
            // The leading CR returns to the start of the line, so each call overwrites the last on
            // a terminal. "summary: 3 of 10 files" is rewritten until "10 of 10" ends the line
            // with LF. The flush shows each step at once.
            err << "\rsummary: " << done << " of " << total << " files" << (done == total ? "\n" : "") << std::flush;
        };
    }
    // `options.gameData` is dereferenced here, so the caller must have loaded it first;
    // RunSummaryCommand does.
    collection::ReadRowsResult read = collection::ReadRows(ScanRequestOf(request, options), *options.gameData, progress);
    // The rows are right without it; only the next run is slower.
    if (read.outcome.cacheNotWritten)
        err << "summary: the cache was not written: " << read.outcome.cacheNotWritten->message << "\n";
    // Ambiguous dates are ordered only after all rows are read, whether they came from the cache
    // or from a new analysis.
    collection::SetDayMonthOrder(read.rows, request.dateOrder);
    return std::move(read.rows);
}

int ReportNoReplaysFound(const SummaryRequest& request, std::ostream& err) {
    // Only looked for when nothing was found: folders of replays sorted into sub-folders.
    const bool deeper = !request.recursive && !collection::FindReplayFiles(request.paths, true).empty();
    return ReportFailure({.exitCode = kExitCouldNotOpen,
                          .message = deeper ? "no replays found; add --recursive to look in sub-folders" : "no replays found",
                          .showUsage = false, .command = {}},
                         err);
}

namespace {

// There are two kinds of failure. A file that cannot be read exits as "could not open" without
// usage. A file that reads but does not parse is a usage failure that names the file.
Result<collection::Roster, CliFailure> ReadRosterOption(const std::filesystem::path& file) {
    const std::string name = TerminalText(file.string());
    const Result<std::string> text = collection::ReadRulesFile(file);
    if (!text)
        return CliFailure{.exitCode = kExitCouldNotOpen,
                          .message = name + ": Could not open the roster (" + text.Failure().message + ").",
                          .showUsage = false, .command = {}};
    Result<collection::Roster> roster = collection::ReadRoster(*text);
    if (!roster) return UsageFailure(name + ", " + TerminalText(roster.Failure().message), "summary");
    return std::move(*roster);
}

}  // namespace

// Cache and roster options are refused before the game data is loaded and before any file is read,
// so a bad option costs no scan.
int RunSummaryCommand(const SummaryRequest& request, const CommonOptions& commonOptions, std::ostream& out,
                      std::ostream& err) {
    if (const auto refused = RefusedCacheFile(request, "summary")) return ReportFailure(*refused, err);
    if (!request.rosterFile.empty() && !request.players)
        return ReportFailure(UsageFailure("--roster merges the totals of --players; give both", "summary"), err);
    std::optional<collection::Roster> roster;
    if (!request.rosterFile.empty()) {
        Result<collection::Roster, CliFailure> read = ReadRosterOption(request.rosterFile);
        if (!read) return ReportFailure(read.Failure(), err);
        roster = std::move(*read);
    }
    // This is a copy, so that game data loaded here does not change the caller's options.
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    // The band check needs the loaded band names, so it comes after loading.
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);
    std::vector<collection::ReplayRow> rows = SummariseRequest(request, options, err);
    // --players implies unique matches, so each match's copies count once in the totals.
    if (request.unique || request.players) rows = collection::UniqueMatches(rows);
    const BandNameList& bands = options.gameData->bandNames;
    if (request.players) {
        // A null roster means names are totalled as they stand.
        const std::vector<collection::PlayerTotal> totals = collection::TotalPlayers(rows, roster ? &*roster : nullptr);
        switch (request.format) {
            case SummaryFormat::Text: WritePlayerTotalsText(totals, out); break;
            case SummaryFormat::Csv: WritePlayerTotalsCsv(totals, out); break;
            case SummaryFormat::Json: WritePlayerTotalsJson(totals, out); break;
        }
    } else {
        switch (request.format) {
            case SummaryFormat::Text: WriteSummaryText(rows, bands, out); break;
            case SummaryFormat::Csv: WriteSummaryCsv(rows, bands, out); break;
            case SummaryFormat::Json: WriteSummaryJson(rows, bands, out); break;
        }
    }
    // The exit code is taken from the rows as written, after deduplication. A single read replay
    // means success even when other files failed. If rows hold only a NotAReplay and an unreadable
    // file, the result is kExitNotAReplay. If no row is NotAReplay, it is kExitCouldNotOpen.
    const auto isReplay = [](const collection::ReplayRow& row) { return !row.problem; };
    if (std::any_of(rows.begin(), rows.end(), isReplay)) return kExitOk;
    if (rows.empty()) return ReportNoReplaysFound(request, err);
    const bool anyNotReplay = std::any_of(rows.begin(), rows.end(), [](const collection::ReplayRow& row) {
        return row.problem == ProblemKind::NotAReplay;
    });
    return anyNotReplay ? kExitNotAReplay : kExitCouldNotOpen;
}

}  // namespace tarnwick::cli
