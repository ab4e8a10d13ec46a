// The organize command: each replay read and analysed for its name, then placed in the destination.
#include "cli/OrganizeCommand.h"

#include <csignal>
#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "collection/ReplayFiles.h"
#include "cli/StopSignals.h"
#include "cli/SummaryCommand.h"
#include "cli/TerminalText.h"
#include "replay/ReplayFile.h"
#include "replay/TextEncoding.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick::cli {
namespace {

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

ReplayNameFields NameFieldsOf(const std::filesystem::path& file, const AnalysisResult& result) {
    ReplayNameFields fields;
    fields.recordedDate = Utf8FromWindows1252(result.match.date);
    fields.map = Utf8FromWindows1252(result.map.currentMap.displayName);
    fields.matchType = Utf8FromWindows1252(result.match.matchType);
    fields.replayName = Utf8FromUtf16(result.match.internalName);
    fields.fileStem = Utf8Of(file.stem());
    for (const PlayerRecord& player : result.players) {
        const std::string name = Utf8FromUtf16(player.name);
        fields.players.push_back(name);
        if (player.side == Side::Allies) fields.allies.push_back(name);
        if (player.side == Side::Axis) fields.axis.push_back(name);
    }
    return fields;
}

struct Tally {
    int placed = 0;
    int alreadyThere = 0;
    int sourcesKept = 0;
    int skipped = 0;
    int notReplays = 0;
    int failed = 0;
    std::size_t notLookedAt = 0;  // after a stop signal
};

void Count(const integration::OrganizeStep& step, Tally& tally) {
    switch (step.outcome) {
        case integration::OrganizeOutcome::Placed: ++tally.placed; break;
        case integration::OrganizeOutcome::AlreadyThere: ++tally.alreadyThere; break;
        case integration::OrganizeOutcome::CopiedSourceChanged:
        case integration::OrganizeOutcome::CopiedSourceKept: ++tally.sourcesKept; break;
        case integration::OrganizeOutcome::Failed: ++tally.failed; break;
    }
}

// What became of one replay, in the words of its line; nothing for a failure (its reason goes to
// the error stream).
std::string StepLine(const integration::OrganizeStep& step, const OrganizeCommandRequest& request,
                     const std::string& shown) {
    const std::string target = TerminalText(Utf8Of(step.target.filename()));
    const char* kept = step.outcome == integration::OrganizeOutcome::CopiedSourceChanged ? "source changed; kept"
                                                                                         : "source kept";
    switch (step.outcome) {
        case integration::OrganizeOutcome::Placed:
            return std::string(request.move ? (request.dryRun ? "would move " : "moved ")
                                            : (request.dryRun ? "would copy " : "copied ")) +
                   shown + " -> " + target;
        case integration::OrganizeOutcome::AlreadyThere:
            return "already there: " + shown + " = " + target + " (not copied again" +
                   (step.sourceRemoved ? (request.dryRun ? "; would remove it" : "; removed") : "") + ")";
        case integration::OrganizeOutcome::CopiedSourceChanged:
        case integration::OrganizeOutcome::CopiedSourceKept:
            // Never "moved": the replay is in both places.
            return step.newCopy ? "copied (" + std::string(kept) + "): " + shown + " -> " + target
                                : "already there: " + shown + " = " + target + " (not copied again; " + kept + ")";
        case integration::OrganizeOutcome::Failed: break;
    }
    return {};
}

std::string SignalName(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

}  // namespace

int RunOrganizeCommand(integration::OrganizeFiles& files, const OrganizeCommandRequest& request,
                       const CommonOptions& commonOptions, std::ostream& out, std::ostream& err) {
    const Result<ReplayNameTemplate> nameTemplate = ParseReplayNameTemplate(
        request.nameTemplate ? std::string_view(*request.nameTemplate) : kDefaultReplayNameTemplate);
    if (!nameTemplate) return ReportFailure(UsageFailure(nameTemplate.Failure().message, "organize"), err);
    CommonOptions options = commonOptions;
    if (!options.gameData) options.gameData = LoadCliGameData(options);
    if (const auto failure = MissingBand(options, *options.gameData)) return ReportFailure(*failure, err);

    const integration::OrganizeRequest placing{request.destination, request.move, request.dryRun};
    Result<integration::OrganizeDestination> destination = integration::OpenDestination(files, placing);
    if (!destination)
        return ReportFailure(CannotWrite(Utf8Of(request.destination), destination.Failure().message), err);

    Tally tally;
    const std::vector<std::filesystem::path> sources = collection::FindReplayFiles(request.paths, request.recursive);
    if (sources.empty()) return ReportNoReplaysFound({.paths = request.paths, .recursive = request.recursive}, err);
    int stoppedBy = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Between two files only: the one in hand is always finished or cleaned up.
        if (request.stopSignal && (stoppedBy = request.stopSignal()) != 0) {
            tally.notLookedAt = sources.size() - i;
            break;
        }
        const std::filesystem::path& source = sources[i];
        const std::string shown = TerminalText(Utf8Of(source));
        // One replay in memory at a time: a folder of thousands costs no more than one file.
        const Result<Replay> loaded = LoadReplayFile(source);
        if (!loaded) {
            ++tally.skipped;
            if (loaded.Failure().kind == ProblemKind::NotAReplay) ++tally.notReplays;
            out << "left alone: " << TerminalText(LoadFailure(source, loaded.Failure().kind).message) << '\n';
            continue;
        }
        const AnalysisResult result = RunAnalysis(*loaded, AnalysisOptionsOf(options), *options.gameData);
        const std::string name = BuildReplayFileName(*nameTemplate, NameFieldsOf(source, result));
        const integration::OrganizeStep step =
            integration::PlaceReplay(files, *destination, placing, source, loaded->bytes, name);
        Count(step, tally);
        if (const std::string line = StepLine(step, request, shown); !line.empty()) out << line << '\n';
        if (!step.message.empty()) err << "tarnwick-cli: " << shown << ": " << TerminalText(step.message) << '\n';
    }

    out << tally.placed << (request.move ? " moved" : " copied") << ", " << tally.alreadyThere << " already there, ";
    if (tally.sourcesKept > 0) out << tally.sourcesKept << " sources kept, ";
    out << tally.skipped << " left alone";
    if (tally.failed > 0) out << ", " << tally.failed << " failed";
    if (stoppedBy != 0) out << ", " << tally.notLookedAt << " not looked at";
    out << (request.dryRun ? " (dry run: nothing was written)" : "") << '\n';
    if (stoppedBy != 0) {
        err << "tarnwick-cli: organize stopped by " << SignalName(stoppedBy) << " before " << tally.notLookedAt
            << (tally.notLookedAt == 1 ? " file" : " files") << '\n';
        return ExitCodeForSignal(stoppedBy);
    }
    if (tally.failed > 0) return kExitCannotWrite;
    if (tally.sourcesKept > 0) return kExitSourcesKept;
    if (tally.placed + tally.alreadyThere == 0) return tally.notReplays > 0 ? kExitNotAReplay : kExitCouldNotOpen;
    return kExitOk;
}

}  // namespace tarnwick::cli
