// Loading and analysing a replay for the CLI commands.
#include "cli/ReplayAnalysis.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/TerminalText.h"
#include "gamedata/ExternalIdData.h"
#include "replay/ReplayFile.h"

namespace tarnwick::cli {
namespace {

// Only a data file named in the options is checked. The checks run in order (it exists, it is a
// regular file, it opens for reading), and the first one that fails names the problem.
std::optional<CliFailure> NamedDataFileProblem(const std::optional<std::filesystem::path>& dataFile) {
    if (!dataFile) return std::nullopt;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(*dataFile, ec);
    std::optional<ProblemKind> problem;
    // An error from status is treated the same as a missing file.
    if (ec || !std::filesystem::exists(status)) problem = ProblemKind::CouldNotOpen;
    else if (!std::filesystem::is_regular_file(status)) problem = ProblemKind::NotRegularFile;
    else if (!std::ifstream(*dataFile, std::ios::binary)) problem = ProblemKind::CouldNotOpen;
    if (!problem) return std::nullopt;
    return LoadFailure(*dataFile, *problem);
}

// Asked again after the load failed, in the words the window uses; the file may have changed in
// between, so the system's own text stands for anything else.
std::string ReasonNotOpened(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // The not-found check comes before ec, since status may also report an error for a missing
    // file.
    if (status.type() == std::filesystem::file_type::not_found) return "no such file";
    if (ec) return ec.message();
    if (std::filesystem::is_directory(status)) return "a folder, not a file";
    // errno is cleared before fopen, so any value found there afterwards was set by this open.
    errno = 0;
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    if (opened != nullptr) {
        std::fclose(opened);
        // The file opens now, so there is no reason and the message stands alone.
        return {};
    }
    const int error = errno;
    if (error == EACCES || error == EPERM) return "no permission to read it";
    // A failure that left errno at 0 gives no reason.
    return error != 0 ? std::strerror(error) : std::string();
}

}  // namespace

// Runs in order: the named data file, then game data and its band, then the replay, then the
// analysis. A failure at any step returns before the later steps run.
Result<AnalysedReplay, CliFailure> LoadAndAnalyse(const std::filesystem::path& replayPath, const CommonOptions& options) {
    if (auto failure = NamedDataFileProblem(options.dataFile)) return *failure;
    AnalysedReplay analysed;
    // Game data already held in the options is shared instead of being loaded again.
    analysed.gameData = options.gameData ? options.gameData : LoadCliGameData(options);
    if (auto failure = MissingBand(options, *analysed.gameData)) return *failure;
    analysed.path = replayPath;
    Result<Replay> loaded = LoadReplayFile(replayPath);
    if (!loaded) return LoadFailure(replayPath, loaded.Failure().kind);
    analysed.replay = std::move(loaded).Value();
    analysed.result = RunAnalysis(analysed.replay, AnalysisOptionsOf(options), *analysed.gameData);
    return analysed;
}

std::string LoadProblemMessage(const std::filesystem::path& file, ProblemKind kind) {
    std::string message = LoadProblemText(kind);
    // A file that is no replay gets no reason in parentheses.
    if (kind == ProblemKind::NotAReplay) return message;
    std::string reason = LoadProblemReason(kind);
    // When the kind brings no reason of its own, the file is checked again. A file that now opens
    // adds nothing.
    if (reason.empty()) reason = ReasonNotOpened(file);
    return reason.empty() ? message : message + " (" + reason + ')';
}

// "FILE: message (reason)", with the exit code that goes with the kind of problem.
CliFailure LoadFailure(const std::filesystem::path& file, ProblemKind kind) {
    return PlainFailure(kind == ProblemKind::NotAReplay ? kExitNotAReplay : kExitCouldNotOpen,
                        TerminalText(file.string()) + ": " + LoadProblemMessage(file, kind));
}

std::filesystem::path ShippedDataPath(const std::filesystem::path& programFolder) {
    const std::filesystem::path beside = ExternalIdDataPath(programFolder);
    std::error_code ec;
    // The data file beside the program is used when it exists, and also when programFolder is
    // empty. Otherwise, for a program in /usr/bin, the path is /usr/share/tarnwick/ with the same
    // file name.
    if (std::filesystem::exists(beside, ec) || programFolder.empty()) return beside;
    return programFolder.parent_path() / "share" / "tarnwick" / beside.filename();
}

std::shared_ptr<const GameData> LoadCliGameData(const CommonOptions& options) {
    // A named data file takes the place of the shipped one.
    return std::make_shared<const GameData>(
        LoadGameData(options.dataFile ? *options.dataFile : ShippedDataPath(options.programFolder)));
}

AnalysisOptions AnalysisOptionsOf(const CommonOptions& options) {
    AnalysisOptions analysis;
    // Without --band, overrideBand is false and band is 0.
    analysis.overrideBand = options.band.has_value();
    analysis.band = static_cast<VersionBand>(options.band.value_or(0));
    analysis.mapMarks = options.mapMarks;
    analysis.commandLogOnly = options.commandLogOnly;
    return analysis;
}

std::optional<CliFailure> MissingBand(const CommonOptions& options, const GameData& gameData) {
    const std::size_t bandCount = gameData.bandNames.names.size();
    // A band must be below the count of band names: with 3 names, bands 0 to 2 pass, and 3 gives
    // "there is no band 3 (0 to 2)".
    if (!options.band || static_cast<std::size_t>(*options.band) < bandCount) return std::nullopt;
    return PlainFailure(kExitUsage, "there is no band " + std::to_string(*options.band) + " (0 to " +
                                        std::to_string(bandCount - 1) + ")");
}

int CheckNamedDataFile(const std::optional<std::filesystem::path>& dataFile, std::ostream& err) {
    const std::optional<CliFailure> failure = NamedDataFileProblem(dataFile);
    // Returns kExitOk also when no data file was named.
    return failure ? ReportFailure(*failure, err) : kExitOk;
}

int WithAnalysedReplay(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& err,
                       const std::function<int(const AnalysedReplay&)>& body) {
    const Result<AnalysedReplay, CliFailure> analysed = LoadAndAnalyse(replayPath, options);
    // body runs only after a successful load, and its return value becomes the exit code.
    return analysed ? body(*analysed) : ReportFailure(analysed.Failure(), err);
}

}  // namespace tarnwick::cli
