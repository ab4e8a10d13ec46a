// The organize command: each replay read and analysed for its name, then placed in the destination.
#include "cli/OrganizeCommand.h"

#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "collection/ReplayFiles.h"
#include "collection/ReplayRow.h"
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
    int skipped = 0;
    int notReplays = 0;
    int failed = 0;
};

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

    const char* placedVerb = request.move ? (request.dryRun ? "would move " : "moved ")
                                          : (request.dryRun ? "would copy " : "copied ");
    Tally tally;
    const std::vector<std::filesystem::path> sources = collection::FindReplayFiles(request.paths, request.recursive);
    if (sources.empty()) return ReportNoReplaysFound({.paths = request.paths, .recursive = request.recursive}, err);
    for (const std::filesystem::path& source : sources) {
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
        ReplayNameFields fields = NameFieldsOf(source, result);
        fields.dayMonthOrder = collection::ChooseDayMonthOrder(result.match.date, source, request.dateOrder);
        const std::string name = BuildReplayFileName(*nameTemplate, fields);
        const integration::OrganizeStep step =
            integration::PlaceReplay(files, *destination, placing, source, loaded->bytes, name);
        const std::string target = TerminalText(Utf8Of(step.target.filename()));
        switch (step.outcome) {
            case integration::OrganizeOutcome::Placed:
                ++tally.placed;
                out << placedVerb << shown << " -> " << target << '\n';
                break;
            case integration::OrganizeOutcome::AlreadyThere:
                ++tally.alreadyThere;
                out << "already there: " << shown << " = " << target << " (not copied again"
                    << (step.sourceRemoved ? (request.dryRun ? "; would remove it" : "; removed") : "") << ")\n";
                break;
            case integration::OrganizeOutcome::Failed: break;
        }
        if (!step.message.empty()) {
            ++tally.failed;
            err << "tarnwick-cli: " << shown << ": " << TerminalText(step.message) << '\n';
        }
    }

    out << tally.placed << (request.move ? " moved" : " copied") << ", " << tally.alreadyThere << " already there, "
        << tally.skipped << " left alone";
    if (tally.failed > 0) out << ", " << tally.failed << " failed";
    out << (request.dryRun ? " (dry run: nothing was written)" : "") << '\n';
    if (tally.failed > 0) return kExitCannotWrite;
    if (tally.placed + tally.alreadyThere == 0) return tally.notReplays > 0 ? kExitNotAReplay : kExitCouldNotOpen;
    return kExitOk;
}

}  // namespace tarnwick::cli
