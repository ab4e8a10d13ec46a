// Loading and analysing the window's replay.
#include "app/ReplaySession.h"

namespace tarnwick::app {

Result<> ReplaySession::Load(const std::filesystem::path& path) {
    Result<Replay> loaded = LoadReplayFile(path);
    if (!loaded) return loaded.Failure();
    opened = OpenedReplay{std::move(loaded).Value(), {}, path};
    return Done{};
}

const AnalysisResult& ReplaySession::Analyse(const AnalysisOptions& options, const GameData& gameData) {
    OpenedReplay& replay = *opened;
    replay.analysis = RunAnalysis(replay.replay, options, gameData);
    return replay.analysis;
}

}  // namespace tarnwick::app
