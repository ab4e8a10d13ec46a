// What every replay command of tarnwick-cli does first: read the game data, load the replay and
// run the analysis as the desktop program's batch mode does.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "cli/CliArguments.h"
#include "cli/CliFailure.h"
#include "gamedata/GameData.h"
#include "analysis/Analysis.h"
#include "replay/Result.h"

namespace tarnwick::cli {

struct CommonOptions {
    std::optional<int> band;                        // --band N: force the identifier band
    std::optional<std::filesystem::path> dataFile;  // --data FILE instead of tarnwick.dat beside the CLI
    std::filesystem::path programFolder;
    // Read once for the whole run; LoadAndAnalyse reads it when no one has yet.
    std::shared_ptr<const GameData> gameData;
    bool mapMarks = true;  // whether the command shows the map marks the analysis places
    bool commandLogOnly = false;  // whether the command shows nothing but the Command Log's lines
};

struct AnalysedReplay {
    std::filesystem::path path;
    Replay replay;
    std::shared_ptr<const GameData> gameData;
    AnalysisResult result;
};

// The shipped tarnwick.dat: beside the program (a build, the Windows zip), else in the share
// folder of an installed program (<prefix>/bin/tarnwick-cli reads <prefix>/share/tarnwick/).
std::filesystem::path ShippedDataPath(const std::filesystem::path& programFolder);

// The band names and extra identifier data that --data or the shipped tarnwick.dat give.
std::shared_ptr<const GameData> LoadCliGameData(const CommonOptions& options);

// How the analysis is asked to name identifiers: the detected band, or the one --band forces.
AnalysisOptions AnalysisOptionsOf(const CommonOptions& options);

// The load's text for a file that could not be loaded, with why in parentheses when it could not
// be opened: too large, not a regular file, no such file, a folder, no permission to read it, or
// the system's own reason.
std::string LoadProblemMessage(const std::filesystem::path& file, ProblemKind kind);

// "FILE: message (reason)" for a file that could not be loaded, with the exit code of its kind.
CliFailure LoadFailure(const std::filesystem::path& file, ProblemKind kind);

// A band given with --band that the game data does not have, as the usage failure it is.
std::optional<CliFailure> MissingBand(const CommonOptions& options, const GameData& gameData);

// A data file named with --data must be read: a missing file, a folder or a FIFO gives one line
// naming the file and kExitCouldNotOpen. Without --data (the optional tarnwick.dat) kExitOk.
int CheckNamedDataFile(const std::optional<std::filesystem::path>& dataFile, std::ostream& err);

// The replay loaded and analysed, or why not: a line naming the file and the reason, with its exit code.
Result<AnalysedReplay, CliFailure> LoadAndAnalyse(const std::filesystem::path& replayPath, const CommonOptions& options);

// The load step of every command whose row needs an analysed replay: loads and analyses the
// replay, then runs `body` on it and returns its exit code; or prints why it could not.
int WithAnalysedReplay(const std::filesystem::path& replayPath, const CommonOptions& options, std::ostream& err,
                       const std::function<int(const AnalysedReplay&)>& body);

}  // namespace tarnwick::cli
