// The replay the window works on, without the window: loading a file, analysing it, closing it.
#pragma once

#include <filesystem>
#include <optional>

#include "analysis/Analysis.h"
#include "gamedata/GameData.h"
#include "replay/Replay.h"
#include "replay/ReplayFile.h"
#include "replay/Result.h"

namespace tarnwick::app {

// A replay that loaded and passed the signature test, with what its last analysis found. Kept
// together so that the bytes and the analysis cannot disagree.
struct OpenedReplay {
    Replay replay;
    AnalysisResult analysis;
    std::filesystem::path path;  // the file the bytes came from; the rename and the playback copy use it
};

class ReplaySession {
public:
    // Loads the file; when it is a replay it becomes the open one, not yet analysed.
    Result<> Load(const std::filesystem::path& path);
    // After a failed load: the open replay must go when the file was read and is no replay, so that
    // no command works on bytes the window no longer shows. A file that could not be read leaves
    // the open replay as it was.
    static bool ClosesReplay(const Problem& problem) { return problem.kind == ProblemKind::NotAReplay; }
    // Analyses the open replay, which must exist, and keeps the result beside its bytes.
    const AnalysisResult& Analyse(const AnalysisOptions& options, const GameData& gameData);
    void Close() { opened.reset(); }

    std::optional<OpenedReplay> opened;  // nothing until a replay opens, and again after a failed load
};

}  // namespace tarnwick::app
