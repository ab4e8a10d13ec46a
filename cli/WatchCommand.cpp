// The watch command: the collection's match keeper, looked at whenever the folder changes and when
// a match settles, a line per match.
#include "cli/WatchCommand.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "cli/FolderWatch.h"
#include "cli/StopSignals.h"
#include "cli/TerminalText.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick::cli {
namespace {

// Even with inotify: a signal that comes just before the wait is seen within this.
constexpr int kLongestWaitMs = 1000;

std::string Shown(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return TerminalText(std::string(text.begin(), text.end()));
}

// The steady clock is used so that changes to the wall clock do not shift when the next look is
// due.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// These counts feed the closing line. Changed and Stopped events are not counted.
struct WatchTally {
    int kept = 0;
    int alreadyKept = 0;
    int leftAlone = 0;
    int failed = 0;
};

// Each line flushed at once: a watcher's output is read while it runs, often through a pipe.
void Print(const collection::KeepEvent& event, WatchTally& tally, std::ostream& out, std::ostream& err) {
    const std::string source = Shown(event.source);
    switch (event.outcome) {
        case collection::KeepOutcome::Kept:
            ++tally.kept;
            out << "kept " << source << " -> " << Shown(event.target) << std::endl;
            break;
        case collection::KeepOutcome::AlreadyKept:
            ++tally.alreadyKept;
            out << "already kept: " << source << " = " << Shown(event.target) << std::endl;
            break;
        case collection::KeepOutcome::NotAReplay:
            ++tally.leftAlone;
            // A known load problem uses the load failure's own message. Otherwise the keeper's
            // message follows the file name.
            out << "left alone: "
                << (event.problem ? LoadFailure(event.source, *event.problem).message : source + ": " + event.message)
                << std::endl;
            break;
        case collection::KeepOutcome::Changed:
            out << "changed while it was copied: " << source << " (kept once it stops changing)" << std::endl;
            break;
        case collection::KeepOutcome::Failed:
            ++tally.failed;
            // The retry delay is shown in whole seconds through integer division of the
            // milliseconds.
            err << "tarnwick-cli: " << source << ": " << TerminalText(event.message) << " (trying again in "
                << collection::kRetryAfterFailureMs / 1000 << " seconds)" << std::endl;
            break;
        case collection::KeepOutcome::Stopped: break;
    }
}

}  // namespace

int RunWatchCommand(integration::OrganizeFiles& files, const WatchCommandRequest& request,
                    const CommonOptions& commonOptions, std::ostream& out, std::ostream& err) {
    // The template is parsed before anything else, so a bad --name fails before the folder or game
    // data is touched.
    const Result<ReplayNameTemplate> nameTemplate = ParseReplayNameTemplate(
        request.nameTemplate ? std::string_view(*request.nameTemplate) : kDefaultReplayNameTemplate);
    if (!nameTemplate) return ReportFailure(UsageFailure(nameTemplate.Failure().message, "watch"), err);
    std::error_code ec;
    if (!std::filesystem::is_directory(request.folder, ec))
        return ReportFailure(PlainFailure(kExitCouldNotOpen, Shown(request.folder) + ": not a folder"), err);
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);

    // The keeper reads the match file in the watched folder.
    collection::KeepMatchesRun run{.matchFile = request.folder / collection::kMatchFileName,
                                   .destination = request.destination,
                                   .nameTemplate = *nameTemplate,
                                   .reading = {},
                                   .dateOrder = request.dateOrder,
                                   .settleMs = request.settleMs};
    if (options.band) run.reading.band = static_cast<VersionBand>(*options.band);
    collection::MatchKeeper keeper(files, run, *options.gameData);
    FolderWatch watch(request.folder);
    out << "watching " << Shown(run.matchFile) << ", keeping each match in " << Shown(request.destination)
        << " (Ctrl-C stops)" << std::endl;

    int stoppedBy = 0;
    // Besides answering, this records the signal number in `stoppedBy`. Without a `stopSignal`, it
    // never reports a stop.
    const auto stopAsked = [&] { return request.stopSignal && (stoppedBy = request.stopSignal()) != 0; };
    WatchTally tally;
    // The match in hand when the stop comes is dropped, not half-kept: temp.rec stays for the next start.
    while (!stopAsked()) {
        const std::int64_t now = NowMs();
        // `stopAsked` is passed in so that a long look can notice a stop partway through.
        if (const std::optional<collection::KeepEvent> event = keeper.Look(now, stopAsked))
            Print(*event, tally, out, err);
        // The check comes after Print, so the event of the last look is still reported before
        // stopping.
        if (stoppedBy != 0) break;
        const std::optional<std::int64_t> due = keeper.NextLookDueMs();
        // The wait lasts until the keeper's next due look, held between 0 and 1000 ms. A look due
        // in 300 ms waits 300. One already past waits 0. With none due, or one further off, the
        // wait is 1000.
        const std::int64_t wait = due ? std::clamp<std::int64_t>(*due - NowMs(), 0, kLongestWaitMs) : kLongestWaitMs;
        watch.Wait(static_cast<int>(wait));
    }
    out << tally.kept << " kept, " << tally.alreadyKept << " already kept, " << tally.leftAlone << " left alone";
    if (tally.failed > 0) out << ", " << tally.failed << " failed";
    out << std::endl;
    // The loop ends only through `stopAsked`, so `stoppedBy` holds the signal here, and a stop
    // always exits with kExitOk.
    err << "tarnwick-cli: watch stopped by " << SignalName(stoppedBy) << std::endl;
    return kExitOk;
}

}  // namespace tarnwick::cli
