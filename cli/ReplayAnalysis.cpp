// Loading and analysing a replay for the CLI commands.
#include "cli/ReplayAnalysis.h"

#include <ostream>

#include "cli/ExitCodes.h"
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

int LoadAndAnalyse(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& err,
                   AnalysedReplay& analysed) {
    analysed.gameData = options.gameData ? options.gameData : LoadCliGameData(options);
    const std::size_t bandCount = analysed.gameData->bandNames.names.size();
    if (options.band && static_cast<std::size_t>(*options.band) >= bandCount) {
        err << "tarnwick-cli: there is no band " << *options.band << " (0 to " << bandCount - 1 << ")\n";
        return kExitUsage;
    }
    const LoadStatus status = LoadReplayFile(replayPath, analysed.replay);
    if (status != LoadStatus::Loaded) {
        err << "tarnwick-cli: " << replayPath.string() << ": " << LoadStatusMessage(status) << '\n';
        return status == LoadStatus::CouldNotOpen ? kExitCouldNotOpen : kExitNotAReplay;
    }
    AnalysisOptions analysis;
    analysis.overrideBand = options.band.has_value();
    analysis.band = static_cast<VersionBand>(options.band.value_or(0));
    analysed.result = RunAnalysis(analysed.replay, analysis, *analysed.gameData);
    return kExitOk;
}

}  // namespace tarnwick::cli
