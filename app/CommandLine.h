// The command-line grammar of tarnwick.exe as a pure function over the split words.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::app {

enum class LaunchAction {
    None,          // no replay path: normal start
    Open,          // replay path alone: open it interactively
    OpenBatch,     // replay path, then "-x": open, export the report, exit with code 0
    StorePathOnly  // replay path, then another word: remember the path, open nothing
};

struct CommandLine {
    std::wstring programFolder;  // up to and including the last backslash; empty when there is none
    std::wstring replayPath;
    LaunchAction action = LaunchAction::None;
    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// `words` as the platform's splitter gives them: the program path first.
CommandLine ParseCommandLine(const std::vector<std::wstring>& words);

}  // namespace tarnwick::app
