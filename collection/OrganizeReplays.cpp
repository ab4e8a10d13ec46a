// The organize loop: read, name, place, count.
#include "collection/OrganizeReplays.h"

#include "replay/ReplayFile.h"

namespace tarnwick::collection {
namespace {

void Count(const OrganizedFile& file, OrganizeReport& report) {
    // A file that gave no replay counts as skipped, and also as notReplays when its reason is
    // NotAReplay; every other file counts under exactly one outcome.
    if (file.problem) {
        ++report.skipped;
        if (*file.problem == ProblemKind::NotAReplay) ++report.notReplays;
        return;
    }
    switch (file.step.outcome) {
        case integration::OrganizeOutcome::Placed: ++report.placed; break;
        case integration::OrganizeOutcome::AlreadyThere: ++report.alreadyThere; break;
        case integration::OrganizeOutcome::CopiedSourceChanged:
        // Both outcomes where the source was kept count together.
        case integration::OrganizeOutcome::CopiedSourceKept: ++report.sourcesKept; break;
        case integration::OrganizeOutcome::Failed: ++report.failed; break;
    }
}

}  // namespace

Result<OrganizeReport> OrganizeReplays(integration::OrganizeFiles& files, const OrganizeRun& run,
                                       const GameData& gameData,
                                       const std::function<void(const OrganizedFile&)>& each,
                                       const std::function<bool()>& stopAsked) {
    // The destination is opened before any source is read; its failure ends the run with no file
    // touched.
    Result<integration::OrganizeDestination> destination = integration::OpenDestination(files, run.placing);
    if (!destination) return destination.Failure();
    OrganizeReport report;
    for (std::size_t i = 0; i < run.sources.size(); ++i) {
        if (stopAsked && stopAsked()) {
            report.stopped = true;
            // This counts the file at index i too: with 10 sources and a stop before index 4, 6
            // are not looked at.
            report.notLookedAt = run.sources.size() - i;
            break;
        }
        OrganizedFile file{run.sources[i], std::nullopt, {}};
        const Result<Replay> loaded = LoadReplayFile(file.source);
        if (!loaded) {
            file.problem = loaded.Failure().kind;
        } else {
            ReplayRow row = RowOfReplay(file.source, *loaded, gameData, run.reading);
            // Only rows whose date reads both ways (dayMonthOrder set) take the run's order; the
            // others stay Unset.
            if (run.dateOrder != DateOrder::Unset && row.dayMonthOrder != DateOrder::Unset)
                row.dayMonthOrder = run.dateOrder;
            const std::string name = BuildReplayFileName(run.nameTemplate, NameFieldsOf(row));
            // The bytes already read are passed on, so each source is read only once.
            file.step = integration::PlaceReplay(files, *destination, run.placing, file.source, loaded->bytes, name);
        }
        Count(file, report);
        // Called after counting, for files with a problem as well as placed ones.
        if (each) each(file);
    }
    return report;
}

}  // namespace tarnwick::collection
