// The rename command: the same change and the same safe write as the desktop program's rename dialog.
#include "cli/RenameCommand.h"

#include <ostream>
#include <string>

#include "cli/CliFailure.h"
#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "replay/TextEncoding.h"
#include "cli/TerminalText.h"
#include "cli/ReplayAnalysis.h"

namespace tarnwick::cli {

namespace {

// Refused counts as a usage error. Every kind not named here gives kExitCannotWrite.
int ExitCodeOf(const Problem& problem) {
    switch (problem.kind) {
    case ProblemKind::NotAReplay: return kExitNotAReplay;
    case ProblemKind::Refused: return kExitUsage;
    default: return kExitCannotWrite;
    }
}

}  // namespace

int RunRenameCommand(integration::ReplayFiles& files, const std::filesystem::path& replayPath,
                     const std::string& newName, bool backup, std::ostream& out, std::ostream& err) {
    const std::optional<WideText> name = Utf16FromUtf8(newName);
    if (!name) return ReportFailure(UsageFailure("the new name is not UTF-8 text", "rename"), err);
    // The length is counted in UTF-16 units and checked before the file is read, so a bad name
    // touches no file.
    if (name->empty() || name->size() > kMaxInternalNameLength)
        return ReportFailure(UsageFailure("the new name must have 1 to " + std::to_string(kMaxInternalNameLength) +
                                              " UTF-16 units", "rename"),
                             err);
    const Result<Replay> loaded = LoadReplayFile(replayPath);
    if (!loaded) return ReportFailure(LoadFailure(replayPath, loaded.Failure().kind), err);
    const Replay& replay = *loaded;
    Pos cursor = kNotFound;
    // The old name is read before renaming and is used only in the message.
    const WideText oldName = ReadInternalName(replay, cursor).name;
    // RenameReplayFile does the rename, with a backup when asked, working from the replay already
    // loaded here.
    const Result<integration::RenamedReplay> renamed = integration::RenameReplayFile(files, replayPath, replay, *name, backup);
    if (!renamed)
        return ReportFailure(PlainFailure(ExitCodeOf(renamed.Failure()), replayPath.string() + ": " + renamed.Failure().message), err);
    out << TerminalText(replayPath.string() + ": internal name \"" + Utf8FromUtf16(oldName) + "\" changed to \"" +
                        Utf8FromUtf16(*name) + "\"")
        << '\n';
    // The backup's path comes from the rename's result and is printed only when a backup was asked
    // for.
    if (backup) out << "backup: " << TerminalText(renamed->backup.string()) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
