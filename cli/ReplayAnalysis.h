// What every replay command of tarnwick-cli does first: read the game data, load the replay and
// run the analysis as the desktop program's batch mode does.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "cli/CliArguments.h"
#include "gamedata/GameData.h"
#include "analysis/Analysis.h"

namespace tarnwick::cli {

struct CommonOptions {
    std::optional<int> band;                        // --band N: force the identifier band
    std::optional<std::filesystem::path> dataFile;  // --data FILE instead of tarnwick.dat beside the CLI
    std::filesystem::path programFolder;
    // Read once for the whole run; LoadAndAnalyse reads it when no one has yet.
    std::shared_ptr<const GameData> gameData;
};

struct AnalysedReplay {
    Replay replay;
    std::shared_ptr<const GameData> gameData;
    AnalysisResult result;
};

// The band names and extra identifier data that --data or tarnwick.dat beside the program give.
std::shared_ptr<const GameData> LoadCliGameData(const CommonOptions& options);

// Reads --band and --data; a malformed band is a usage error (message in `error`).
CommonOptions ReadCommonOptions(const CliArguments& args, const std::filesystem::path& programFolder, std::string& error);

// A data file named with --data must be read: a missing file, a folder or a FIFO gives one line
// naming the file and kExitCouldNotOpen. Without --data (the optional tarnwick.dat) kExitOk.
int CheckNamedDataFile(const std::optional<std::filesystem::path>& dataFile, std::ostream& err);

// Returns kExitOk and fills `analysed`, or prints one line naming the file and the reason and
// returns the exit code.
int LoadAndAnalyse(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& err,
                   AnalysedReplay& analysed);

}  // namespace tarnwick::cli
