// Loading and analysing the window's replay.
#include "app/ReplaySession.h"

namespace tarnwick::app {

LoadOutcome ReplaySession::Load(const std::filesystem::path& path) {
    Replay replay;
    const LoadStatus status = LoadReplayFile(path, replay);
    if (status == LoadStatus::Loaded) opened = OpenedReplay{std::move(replay), {}};
    return {status, status == LoadStatus::NotAReplay};
}

const AnalysisResult& ReplaySession::Analyse(const AnalysisOptions& options, const GameData& gameData) {
    OpenedReplay& replay = *opened;
    replay.analysis = RunAnalysis(replay.replay, options, gameData);
    return replay.analysis;
}

}  // namespace tarnwick::app
