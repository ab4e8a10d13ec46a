// Loading and analysing the window's replay.
#include "app/ReplaySession.h"

namespace tarnwick::app {

Result<> ReplaySession::Load(const std::filesystem::path& path) {
    Result<Replay> loaded = LoadReplayFile(path);
    if (!loaded) return loaded.Failure();
    // Built in place: GCC 12 warns falsely (-Wmaybe-uninitialized) about a moved temporary record.
    opened.emplace();
    opened->replay = std::move(loaded).Value();
    opened->path = path;
    return Done{};
}

const AnalysisResult& ReplaySession::Analyse(const AnalysisOptions& options, const GameData& gameData) {
    OpenedReplay& replay = *opened;
    replay.analysis = RunAnalysis(replay.replay, options, gameData);
    return replay.analysis;
}

}  // namespace tarnwick::app
