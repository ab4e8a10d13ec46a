// Program folder, replay path and batch switch from the command-line words.
#include "app/CommandLine.h"

namespace tarnwick::app {

namespace {

// A bare program name has no folder: the current folder (empty) is where the data file is looked for.
std::wstring FolderOf(const std::wstring& programPath) {
    const std::size_t slash = programPath.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring{} : programPath.substr(0, slash + 1);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::wstring>& words) {
    CommandLine line;
    if (words.empty()) return line;
    line.programFolder = FolderOf(words[0]);
    if (words.size() < 2) return line;
    line.replayPath = words[1];
    if (words.size() == 2)
        line.action = LaunchAction::Open;
    else
        line.action = words[2] == L"-x" ? LaunchAction::OpenBatch : LaunchAction::StorePathOnly;  // case matters
    return line;
}

}  // namespace tarnwick::app
