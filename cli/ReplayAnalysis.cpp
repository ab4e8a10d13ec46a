// Loading and analysing a replay for the CLI commands.
#include "cli/ReplayAnalysis.h"

#include <fstream>
#include <ostream>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/TerminalText.h"
#include "gamedata/ExternalIdData.h"
#include "replay/ReplayFile.h"

namespace tarnwick::cli {

CommonOptions ReadCommonOptions(const CliArguments& args, const std::filesystem::path& programFolder, std::string& error) {
    CommonOptions options;
    options.programFolder = programFolder;
    if (const auto data = args.Option("--data")) options.dataFile = std::filesystem::path(*data);
    if (const auto band = args.Option("--band")) {
        const std::optional<int> value = ParseWholeNumber(*band);
        if (!value || *value < 0 || *value > 255)
            error = "--band takes a band number from 0 to 9 or one that tarnwick.dat adds";
        else
            options.band = *value;
    }
    return options;
}

std::shared_ptr<const GameData> LoadCliGameData(const CommonOptions& options) {
    return std::make_shared<const GameData>(
        LoadGameData(options.dataFile ? *options.dataFile : ExternalIdDataPath(options.programFolder)));
}

int CheckNamedDataFile(const std::optional<std::filesystem::path>& dataFile, std::ostream& err) {
    if (!dataFile) return kExitOk;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(*dataFile, ec);
    std::optional<ProblemKind> problem;
    if (ec || !std::filesystem::exists(status)) problem = ProblemKind::CouldNotOpen;
    else if (!std::filesystem::is_regular_file(status)) problem = ProblemKind::NotRegularFile;
    else if (!std::ifstream(*dataFile, std::ios::binary)) problem = ProblemKind::CouldNotOpen;
    if (!problem) return kExitOk;
    err << "tarnwick-cli: " << TerminalText(dataFile->string()) << ": " << LoadProblemText(*problem);
    if (const std::string_view reason = LoadProblemReason(*problem); !reason.empty()) err << " (" << reason << ')';
    err << '\n';
    return kExitCouldNotOpen;
}

int LoadAndAnalyse(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& err,
                   AnalysedReplay& analysed) {
    if (const int code = CheckNamedDataFile(options.dataFile, err); code != kExitOk) return code;
    analysed.gameData = options.gameData ? options.gameData : LoadCliGameData(options);
    const std::size_t bandCount = analysed.gameData->bandNames.names.size();
    if (options.band && static_cast<std::size_t>(*options.band) >= bandCount) {
        err << "tarnwick-cli: there is no band " << *options.band << " (0 to " << bandCount - 1 << ")\n";
        return kExitUsage;
    }
    Result<Replay> loaded = LoadReplayFile(replayPath);
    if (!loaded) {
        const Problem& problem = loaded.Failure();
        err << "tarnwick-cli: " << TerminalText(replayPath.string()) << ": " << problem.message;
        if (const std::string_view reason = LoadProblemReason(problem.kind); !reason.empty()) err << " (" << reason << ')';
        err << '\n';
        return problem.kind == ProblemKind::NotAReplay ? kExitNotAReplay : kExitCouldNotOpen;
    }
    analysed.replay = std::move(loaded).Value();
    AnalysisOptions analysis;
    analysis.overrideBand = options.band.has_value();
    analysis.band = static_cast<VersionBand>(options.band.value_or(0));
    analysed.result = RunAnalysis(analysed.replay, analysis, *analysed.gameData);
    return kExitOk;
}

}  // namespace tarnwick::cli
