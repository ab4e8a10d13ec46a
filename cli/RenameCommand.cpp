// The rename command: the same change and the same safe write as the desktop program's rename dialog.
#include "cli/RenameCommand.h"

#include <ostream>

#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "replay/TextEncoding.h"

namespace tarnwick::cli {

namespace {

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
    if (!name) {
        err << "tarnwick-cli: the new name is not UTF-8 text\n";
        return kExitUsage;
    }
    if (name->empty() || name->size() > kMaxInternalNameLength) {
        err << "tarnwick-cli: the new name must have 1 to " << kMaxInternalNameLength << " UTF-16 units\n";
        return kExitUsage;
    }
    const Result<Replay> loaded = LoadReplayFile(replayPath);
    if (!loaded) {
        err << "tarnwick-cli: " << replayPath.string() << ": " << loaded.Failure().message << '\n';
        return loaded.Failure().kind == ProblemKind::CouldNotOpen ? kExitCouldNotOpen : kExitNotAReplay;
    }
    const Replay& replay = *loaded;
    Pos cursor = kNotFound;
    const WideText oldName = ReadInternalName(replay, cursor).name;
    const Result<integration::RenamedReplay> renamed = integration::RenameReplayFile(files, replayPath, replay, *name, backup);
    if (!renamed) {
        err << "tarnwick-cli: " << replayPath.string() << ": " << renamed.Failure().message << '\n';
        return ExitCodeOf(renamed.Failure());
    }
    out << replayPath.string() << ": internal name \"" << Utf8FromUtf16(oldName) << "\" changed to \""
        << Utf8FromUtf16(*name) << "\"\n";
    if (backup) out << "backup: " << renamed->backup.string() << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
