// The organize command: the collection's organizing, a line per file and a summary line.
#include "cli/OrganizeCommand.h"

#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "cli/StopSignals.h"
#include "cli/SummaryCommand.h"
#include "cli/TerminalText.h"
#include "collection/OrganizeReplays.h"
#include "collection/ReplayFiles.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick::cli {
namespace {

// Copies the path's UTF-8 bytes one by one into a std::string, the form that TerminalText and the
// output streams take.
std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// What became of one replay, in the words of its line; nothing for a failure (its reason goes to
// the error stream).
std::string StepLine(const integration::OrganizeStep& step, const OrganizeCommandRequest& request,
                     const std::string& shown) {
    // Only the target's file name appears in the line.
    const std::string target = TerminalText(Utf8Of(step.target.filename()));
    // The wording for a moved replay whose source stayed: it changed after it was read, or it was
    // kept for another reason.
    const char* kept = step.outcome == integration::OrganizeOutcome::CopiedSourceChanged ? "source changed; kept"
                                                                                         : "source kept";
    switch (step.outcome) {
        case integration::OrganizeOutcome::Placed:
            // Two flags give four verbs: move with dryRun gives "would move", move alone "moved",
            // dryRun alone "would copy", and neither "copied".
            return std::string(request.move ? (request.dryRun ? "would move " : "moved ")
                                            : (request.dryRun ? "would copy " : "copied ")) +
                   shown + " -> " + target;
        case integration::OrganizeOutcome::AlreadyThere:
            // When sourceRemoved is set, the line adds that the source was removed, or would be in
            // a dry run.
            return "already there: " + shown + " = " + target + " (not copied again" +
                   (step.sourceRemoved ? (request.dryRun ? "; would remove it" : "; removed") : "") + ")";
        case integration::OrganizeOutcome::CopiedSourceChanged:
        case integration::OrganizeOutcome::CopiedSourceKept:
            // Never "moved": the replay is in both places.
            return step.newCopy ? "copied (" + std::string(kept) + "): " + shown + " -> " + target
                                : "already there: " + shown + " = " + target + " (not copied again; " + kept + ")";
        // A failure gets no line on out; the caller sends the step's message to err.
        case integration::OrganizeOutcome::Failed: break;
    }
    return {};
}

}  // namespace

int RunOrganizeCommand(integration::OrganizeFiles& files, const OrganizeCommandRequest& request,
                       const CommonOptions& commonOptions, std::ostream& out, std::ostream& err) {
    // The template is parsed before game data is loaded or any file is looked at, so a bad field
    // fails as a usage error with nothing done.
    const Result<ReplayNameTemplate> nameTemplate = ParseReplayNameTemplate(
        request.nameTemplate ? std::string_view(*request.nameTemplate) : kDefaultReplayNameTemplate);
    if (!nameTemplate) return ReportFailure(UsageFailure(nameTemplate.Failure().message, "organize"), err);
    // Works on a copy, so game data loaded here can be stored without changing the caller's
    // options.
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    // A --band beyond the loaded data's bands stops the command here.
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);

    // The fields, in order: the found sources, where and how to write, the template, default
    // reading options, and the date order.
    collection::OrganizeRun run{collection::FindReplayFiles(request.paths, request.recursive),
                                {request.destination, request.move, request.dryRun},
                                *nameTemplate,
                                {},
                                request.dateOrder};
    // The band override goes into the reading options that OrganizeReplays uses for each replay.
    if (options.band) run.reading.band = static_cast<VersionBand>(*options.band);
    // Called once per file while the run goes on, so lines appear as files are handled, not after
    // the run.
    const auto print = [&](const collection::OrganizedFile& file) {
        const std::string shown = TerminalText(Utf8Of(file.source));
        if (file.problem) {
            // A file with a problem is reported as left alone on out, not on err.
            out << "left alone: " << TerminalText(LoadFailure(file.source, *file.problem).message) << '\n';
            return;
        }
        if (const std::string line = StepLine(file.step, request, shown); !line.empty()) out << line << '\n';
        // A step's message goes to err even when the step also printed a line on out.
        if (!file.step.message.empty()) err << "tarnwick-cli: " << shown << ": " << TerminalText(file.step.message) << '\n';
    };
    // Set by stopAsked and read after the run, to name the signal and pick the exit code.
    int stoppedBy = 0;
    // Between two files only: the one in hand is always finished or cleaned up.
    const auto stopAsked = [&] { return request.stopSignal && (stoppedBy = request.stopSignal()) != 0; };
    const Result<collection::OrganizeReport> organized =
        collection::OrganizeReplays(files, run, *options.gameData, print, stopAsked);
    // A failure of the whole run is reported as the destination not being writable.
    if (!organized)
        return ReportFailure(CannotWrite(Utf8Of(request.destination), organized.Failure().message), err);
    // Checked after the run. With no sources nothing was done, and the no-replays report takes the
    // place of the summary.
    if (run.sources.empty()) return ReportNoReplaysFound({.paths = request.paths, .recursive = request.recursive}, err);
    const collection::OrganizeReport& tally = *organized;

    // For example "3 copied, 1 already there, 0 left alone (dry run: nothing was written)". Kept
    // sources, failures and files not looked at appear only when there are any.
    out << tally.placed << (request.move ? " moved" : " copied") << ", " << tally.alreadyThere << " already there, ";
    if (tally.sourcesKept > 0) out << tally.sourcesKept << " sources kept, ";
    out << tally.skipped << " left alone";
    if (tally.failed > 0) out << ", " << tally.failed << " failed";
    if (tally.stopped) out << ", " << tally.notLookedAt << " not looked at";
    out << (request.dryRun ? " (dry run: nothing was written)" : "") << '\n';
    if (tally.stopped) {
        err << "tarnwick-cli: organize stopped by " << SignalName(stoppedBy) << " before " << tally.notLookedAt
            << (tally.notLookedAt == 1 ? " file" : " files") << '\n';
        // A stop decides the exit code ahead of failures and kept sources.
        return ExitCodeForSignal(stoppedBy);
    }
    // Exit codes go in this order: a failed file outranks a kept source, which outranks nothing
    // placed.
    if (tally.failed > 0) return kExitCannotWrite;
    if (tally.sourcesKept > 0) return kExitSourcesKept;
    // When nothing was placed and nothing was already there, any file read as no replay gives
    // kExitNotAReplay; otherwise the result is kExitCouldNotOpen.
    if (tally.placed + tally.alreadyThere == 0) return tally.notReplays > 0 ? kExitNotAReplay : kExitCouldNotOpen;
    return kExitOk;
}

}  // namespace tarnwick::cli
